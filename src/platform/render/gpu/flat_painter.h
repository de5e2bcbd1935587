#pragma once

#include "platform/render/drawable.h"
#include "platform/render/gpu/glyph_atlas.h"
#include "platform/render/gpu/textures.h"
#include "platform/render/gpu/view.h"
#include "platform/render/overlay.h"

namespace gpu {

class WarmUp;

/// Draws all that is unlit and flat: sprites, text, ribbons and particles. Neighbours that share a texture are batched.
class FlatPainter {
public:
    explicit FlatPainter(Textures& textures);

    /// The view must outlive the last flush.
    void begin(const View& view) { view_ = &view; }
    void add(const Drawable& drawable, bool solid);
    /// In a view that has one unit to the pixel, with y down from 0 at the top.
    void add(const overlay::Item& item);
    void flush();
    /// Adds each program in which it draws what is seen through, on each kind of target and texture, to what is
    /// tried before it does.
    void warm_up(WarmUp& warm_up);

private:
    struct Corner {
        Vec3 position;
        Vec2 uv;
        Vec4 color;
    };
    struct RibbonPoint {
        Vec3 position;
        float width;
        Vec4 color;
    };
    /// A plane with two axes.
    struct Sheet {
        Vec3 origin, x, y;

        Vec3 at(float across, float up) const { return origin + x * across + y * up; }
    };

    void add_sprite(const Sprite& sprite);
    void add_text(const Text& text);
    void add_line(const Line& line);
    void add_trail(const Trail& trail);
    void add_particles(const Emitter& emitter);

    void add_letters(const TextLayout& layout, const Sheet& sheet, Vec4 color);
    void add_ribbon(std::span<const RibbonPoint> points);
    void add_rect(const Sheet& sheet, Rect area, Vec4 color, Rect uv = {0, 0, 1, 1});
    /// Joins the last four corners: two at one end, then two at the other.
    void join_corners();
    void use_picture(const Picture& picture, Vec2 pixels);
    void use_texture(GLuint texture);
    void rehearse(const WarmUp& warm_up, const Target& target, GLuint texture);

    Textures& textures_;
    GlyphAtlas atlas_;
    Program plain_;
    Program textured_;
    Geometry geometry_{3, 2, 4};
    const View* view_ = nullptr;
    std::vector<Corner> corners_;
    std::vector<std::uint32_t> indices_;
    GLuint texture_ = 0;
    bool solid_ = false;
};

}  // namespace gpu
