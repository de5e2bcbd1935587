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
    EXPECT_TRUE((Image{width, 2, std::vector<std::uint8_t>(width * 8, 200)}).save_png(file));
    std::ifstream stream(file, std::ios::binary);
    std::remove(file.c_str());
    return {std::istreambuf_iterator<char>(stream), {}};
}

TEST(Picture, OnlyWholeImagesOfASaneSizeAreDecoded) {
    const std::string good = png_of_width(4096);
    EXPECT_EQ(pictures::size_of(pictures::decode(good)), Vec2(4096, 2));
    for (const std::string& bad : {png_of_width(4097), good.substr(0, 50), std::string(), std::string("<html>"),
                                   std::string("\xff\xd8\xff\xe0\xff")})
        EXPECT_FALSE(pictures::decode(bad));
}

}  // namespace
