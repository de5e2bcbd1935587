/*
 * Rasterises each letter when it is first asked for and packs it into one texture, in rows from
 * left to right. When find returns null, clear makes room by forgetting every glyph, so pointers
 * that find gave out earlier must not be used after it.
 */
#include "platform/render/gpu/glyph_atlas.h"

#include <algorithm>
#include <cmath>

#include "platform/render/typeface.h"

namespace gpu {
namespace {

constexpr int side = 2048;
/// Clear pixels round each glyph, of which the inner one is drawn.
constexpr int margin = 2;
constexpr float smallest_size = 8;
constexpr float largest_size = 362;
/// Letters seen smaller than this are rasterised up to twice as large, so that filtering gives them true coverage.
constexpr float oversampled_size = 100;

}  // namespace

GlyphAtlas::GlyphAtlas() : texture_(make_texture({side, side}, GL_R8)) {
    for (GLenum part : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
        glTexParameteri(GL_TEXTURE_2D, part, GL_RED);
}

// Rounds up to a power of the square root of two, so that nearby sizes share one raster. 20 pixels
// become 29 and then 32; 100 are not enlarged and give 128.
int GlyphAtlas::size_for(float em_pixels) {
    const float wanted = em_pixels < oversampled_size ? em_pixels * 1.45f : em_pixels;
    const float step = std::exp2(std::ceil(std::log2(std::max(smallest_size, wanted)) * 2) / 2);
    return int(std::min(step, largest_size));
}

const GlyphAtlas::Glyph* GlyphAtlas::find(Font font, char32_t letter, int size) {
    const std::uint64_t key = std::uint64_t(size) << 40 | std::uint64_t(font) << 32 | letter;
    if (auto known = glyphs_.find(key); known != glyphs_.end()) return &known->second;

    const GlyphImage image = Typeface::of(font).rasterise(letter, size);
    const Pixels cell{image.width + 2 * margin, image.height + 2 * margin};
    if (cursor_.x + cell.x > side) cursor_ = {0, cursor_.y + std::exchange(row_height_, 0)};
    if (cursor_.y + cell.y > side) return nullptr;

    // The zeroed border keeps filtering from reaching a neighbour, and overwrites texels that
    // clear leaves behind.
    std::vector<std::uint8_t> padded(std::size_t(cell.x) * cell.y);
    for (int y = 0; y < image.height; ++y)
        std::copy_n(&image.coverage[y * image.width], image.width, &padded[(y + margin) * cell.x + margin]);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Rows of single bytes can have any length, which the default alignment of 4 would misread.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, cursor_.x, cursor_.y, cell.x, cell.y, GL_RED, GL_UNSIGNED_BYTE, padded.data());

    // A glyph 10 wide takes a cell of 14 and is drawn 12 wide, from one texel in.
    const Vec2 drawn = cell - 2;
    const Vec2 corner = Vec2(image.left - 1, image.top - image.height - 1) / float(size);
    const Vec2 uv = Vec2(cursor_ + 1) / float(side);
    cursor_.x += cell.x;
    row_height_ = std::max(row_height_, cell.y);
    return &(glyphs_[key] = {{corner.x, corner.y, drawn.x / float(size), drawn.y / float(size)},
                             {uv.x, uv.y, drawn.x / side, drawn.y / side}});
}

void GlyphAtlas::clear() {
    glyphs_.clear();
    cursor_ = {};
    row_height_ = 0;
}

}  // namespace gpu
