/*
 * Turns encoded bytes into pictures and SVG text into pixels. Bytes that can't be decoded give an
 * empty picture, and text that isn't SVG gives an empty image, so callers can test the result.
 */
#include "platform/render/picture.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "platform/render/image.h"
#include "support/support.h"

namespace {

std::string png_of_width(int width) {
    const std::string file = testing::TempDir() + "coldbore_picture_" + std::to_string(getpid()) + ".png";
    // Two rows at four bytes a pixel make eight bytes for each unit of width.
    EXPECT_TRUE((Image{width, 2, std::vector<std::uint8_t>(width * 8, 200)}).save_png(file));
    std::ifstream stream(file, std::ios::binary);
    // The open stream can still read the file once its name is gone, so nothing stays behind in
    // the temporary folder.
    std::remove(file.c_str());
    return {std::istreambuf_iterator<char>(stream), {}};
}

TEST(Picture, OnlyWholeImagesOfASaneSizeAreDecoded) {
    const std::string good = png_of_width(4096);
    EXPECT_EQ(pictures::size_of(pictures::decode(good)), Vec2(4096, 2));
    // 4097 is one past the widest picture accepted, and 50 bytes hold the PNG header but not all
    // the pixels.
    for (const std::string& bad : {png_of_width(4097), good.substr(0, 50), std::string(), std::string("<html>"),
                                   std::string("\xff\xd8\xff\xe0\xff")})
        EXPECT_FALSE(pictures::decode(bad));
}

// Red on the left half and blue on the right, with and without a viewBox of its own.
TEST(Picture, StretchedArtFillsExactlyTheSizeAsked) {
    const std::string halves =
        R"(<rect width="20" height="20" fill="#f00"/><rect x="20" width="20" height="20" fill="#00f"/>)";
    for (const std::string& svg :
         {R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)" + halves + "</svg>",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2" viewBox="0 0 40 20">)" + halves + "</svg>"}) {
        const Image image = Image::rasterise_stretched(svg, 30, 60);
        ASSERT_EQ(image.width, 30);
        ASSERT_EQ(image.height, 60);
        // Keeping the 2:1 shape would leave a band 30 by 15 in the middle, with rows 1 and 58
        // bare. The colours meet at x = 15, well away from columns 2 and 27.
        for (int y : {1, 30, 58}) {
            EXPECT_EQ(image.at(2, y)[0], 255) << y;
            EXPECT_EQ(image.at(2, y)[2], 0) << y;
            EXPECT_EQ(image.at(27, y)[0], 0) << y;
            EXPECT_EQ(image.at(27, y)[2], 255) << y;
        }
    }
    EXPECT_TRUE(Image::rasterise_stretched("<html/>", 30, 60).empty());
}

}  // namespace
