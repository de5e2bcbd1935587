/*
 * Moves images between encoded bytes, SVG text and tightly packed RGBA rows, with SDL doing the
 * loading and saving. Decoding and rasterising both end in image_of, which takes the SDL surface
 * and copies it into an Image, so a failed load comes out as an empty image. Decoding first reads
 * the side lengths straight from the header and calls the loader only if they pass. Stretching
 * rewrites the root of the SVG and then rasterises as usual.
 */
#include "platform/render/image.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <pugixml.hpp>
#include <sstream>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The stream reads the caller's memory in place, so the bytes must outlive it.
Stream stream_of(std::string_view bytes) { return {SDL_RWFromConstMem(bytes.data(), int(bytes.size())), SDL_RWclose}; }

/// Takes over the surface, which may be null.
Image image_of(SDL_Surface* loaded) {
    const Surface source{loaded, SDL_FreeSurface};
    if (!source) return {};
    // RGBA32 means the bytes lie in the order R, G, B, A on any machine, which is the order Image
    // keeps.
    const Surface plain{SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
    if (!plain || plain->w == 0) return {};
    Image image{plain->w, plain->h, std::vector<std::uint8_t>(std::size_t(plain->w) * plain->h * 4)};
    // Rows are copied one at a time because a surface's pitch may be more than width * 4, while an
    // Image has no padding.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(image.at(0, y), static_cast<const char*>(plain->pixels) + y * plain->pitch, image.width * 4);
    return image;
}

// Reads past the end add nothing instead of failing: the start is clamped and substr cuts the
// count, so an offset beyond the data gives 0. The bytes 01 02 give 258.
long big_endian(std::string_view bytes, std::size_t at, std::size_t count) {
    long value = 0;
    for (char byte : bytes.substr(std::min(at, bytes.size()), count)) value = value << 8 | std::uint8_t(byte);
    return value;
}

// Eight signature bytes, a length and a chunk type, each of four bytes, come first, so the width
// is at 16 and the height at 20.
long png_longest_side(std::string_view bytes) { return std::max(big_endian(bytes, 16, 4), big_endian(bytes, 20, 4)); }

/// Walks the segments to the frame header; 0 if there is none.
long jpeg_longest_side(std::string_view bytes) {
    // Starts behind the two-byte start marker. Truncated data ends the loop, since a read past the
    // end gives 0 and not 0xff.
    for (std::size_t at = 2; big_endian(bytes, at, 1) == 0xff;) {
        const long marker = big_endian(bytes, at + 1, 1);
        if (marker >= 0xc0 && marker <= 0xc2)
            return std::max(big_endian(bytes, at + 5, 2), big_endian(bytes, at + 7, 2));
        // A second 0xff is padding and is stepped over alone. Otherwise the stated length counts
        // its own two bytes but not the marker's: a segment at 2 with length 16 leads to 2 + 2 +
        // 16 = 20.
        at += marker == 0xff ? 1 : 2 + big_endian(bytes, at + 2, 2);
    }
    return 0;
}

}  // namespace

// Works in place and keeps no record of having run, so a second call would darken the colours
// again.
void Image::premultiply() {
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        const unsigned alpha = rgba[i + 3];
        if (alpha == 255) continue;
        // Adding 127 rounds to the nearest value: 3 at alpha 128 gives (384 + 127) / 255 = 2,
        // where plain division would give 1.
        for (std::size_t part = i; part < i + 3; ++part) rgba[part] = std::uint8_t((rgba[part] * alpha + 127) / 255);
    }
}

// Needs an image that is not empty, and across and down of at least 1. A side shorter than its
// block still gives one pixel.
Image Image::reduced(int across, int down) const {
    Image small{std::max(width / across, 1), std::max(height / down, 1)};
    small.rgba.resize(std::size_t(small.width) * small.height * 4);
    for (int y = 0; y < small.height; ++y) {
        // Edges are scaled from the whole height, so neighbouring blocks meet and no pixel is left
        // over. Ten rows reduced by 3 make three blocks: 0 to 3, 3 to 6 and 6 to 10.
        const int top = y * height / small.height, bottom = (y + 1) * height / small.height;
        for (int x = 0; x < small.width; ++x) {
            const int left = x * width / small.width, right = (x + 1) * width / small.width;
            int sum[4]{};
            for (int row = top; row < bottom; ++row)
                for (int column = left; column < right; ++column)
                    for (int part = 0; part < 4; ++part) sum[part] += at(column, row)[part];
            const int count = (bottom - top) * (right - left);
            for (int part = 0; part < 4; ++part) small.at(x, y)[part] = std::uint8_t(sum[part] / count);
        }
    }
    return small;
}

bool Image::save_png(const std::string& file) const {
    // The surface only borrows the pixels, hence the const_cast; freeing it leaves them alone.
    const Surface surface{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface};
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

Image Image::decode(std::string_view bytes, int longest_side) {
    const bool png = bytes.starts_with("\x89PNG");
    if (!png && !bytes.starts_with("\xff\xd8")) return {};
    const long side = png ? png_longest_side(bytes) : jpeg_longest_side(bytes);
    // A side of 0 also stands for a header that is cut short or was not found.
    if (side == 0 || side > longest_side) return {};
    const Stream stream = stream_of(bytes);
    return image_of(png ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
}

Image Image::rasterise(std::string_view svg, int width, int height) {
    // The temporary stream lives until the end of the whole expression, so it is still open while
    // the loader reads.
    return image_of(IMG_LoadSizedSVG_RW(stream_of(svg).get(), width, height));
}

Image Image::rasterise_stretched(std::string_view svg, int width, int height) {
    // The rasteriser keeps the drawing's proportions, so the drawing is given the wanted ones, with its old extent
    // spread over them.
    pugi::xml_document document;
    // Text that does not parse and a root that is not "svg" both end as a null node.
    pugi::xml_node root = document.load_buffer(svg.data(), svg.size()) ? document.child("svg") : pugi::xml_node{};
    if (!root) return {};
    const auto set = [&](const char* name, const std::string& value) {
        pugi::xml_attribute attribute = root.attribute(name);
        (attribute ? attribute : root.append_attribute(name)).set_value(value.c_str());
    };
    // This must come before the width and height are overwritten, as they are the only record of
    // the old extent. A drawing of 100 by 50 gets "0 0 100 50"; asked for at 200 by 200, it is
    // then scaled by 2 across and 4 down.
    if (!root.attribute("viewBox"))
        set("viewBox",
            fmt::format("0 0 {} {}", root.attribute("width").as_float(), root.attribute("height").as_float()));
    set("width", std::to_string(width));
    set("height", std::to_string(height));
    set("preserveAspectRatio", "none");
    std::ostringstream text;
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return rasterise(text.str(), width, height);
}
