#pragma once

#include <unordered_map>

#include "platform/render/gpu/gl.h"
#include "platform/render/text.h"

namespace gpu {

/// One texture of the letters that have been drawn, at the sizes at which they were seen.
class GlyphAtlas {
public:
    struct Glyph {
        Rect ink;  ///< in ems from the pen, with y up
        Rect uv;
    };

    GlyphAtlas();

    /// The size to rasterise for an em that covers so many pixels.
    static int size_for(float em_pixels);
    /// Null if there is no room left for it.
    const Glyph* find(Font font, char32_t letter, int size);
    void clear();
    GLuint texture() const { return texture_; }

private:
    Texture texture_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    Pixels cursor_{};
    int row_height_ = 0;
};

}  // namespace gpu
