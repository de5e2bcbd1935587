/*
 * Turns sprites, text, ribbons, particles and overlay items into corners and triangles, and draws
 * them in batches. Each kind first chooses its texture and then appends its corners; a change of
 * texture, or of solid between drawables, flushes what has gathered, which also keeps the drawing
 * order. Texture 0 means no picture and selects the plain program. A view must be set with begin
 * before anything is added, and a last flush must follow, or the remaining corners stay undrawn.
 */
#include "platform/render/gpu/flat_painter.h"

#include "platform/render/emitter.h"
#include "platform/render/gpu/warm_up.h"
#include "platform/render/line.h"
#include "platform/render/sprite.h"
#include "platform/render/text_layout.h"
#include "platform/scene/object.h"

namespace gpu {
namespace {

constexpr const char* vertex_shader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 corner_uv;
layout(location = 2) in vec4 corner_color;
uniform mat4 to_clip;
out vec2 uv;
out vec4 color;
void main() {
    gl_Position = to_clip * vec4(position, 1.0);
    uv = corner_uv;
    color = corner_color;
})";

constexpr const char* plain_shader = R"(
in vec4 color;
out vec4 result;
void main() { result = color; })";

// The bias takes the larger of the two nearest levels, which is then never more than twice as large as it is seen.
constexpr const char* textured_shader = R"(
uniform highp sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = color * texture(picture, uv, -0.5); })";

/// Pictures in the world change size all the time, so they are not rasterised beyond this.
constexpr float largest_in_perspective = 512;
constexpr float effect_pixels = 128;
/// A ribbon thinner than this many pixels would break up, so it is drawn this wide and fainter.
constexpr float thinnest_ribbon = 1.2f;

/// With no alpha left, a premultiplied colour adds to what is behind it.
Vec4 premultiplied(Vec4 color, Blend blend = Blend::alpha) {
    // The blend travels in the alpha, so both kinds can share a batch: white at half alpha becomes
    // {0.5, 0.5, 0.5, 0.5}, or {0.5, 0.5, 0.5, 0} if additive.
    const float alpha = glm::clamp(color.a, 0.0f, 1.0f);
    return {Vec3(color) * alpha, blend == Blend::additive ? 0 : alpha};
}

const Picture& soft_dot() {
    // Made on first use and then shared, so emitters without a picture use the same one.
    static const Picture dot = pictures::from_svg(
        R"svg(<svg width="64" height="64"><radialGradient id="g" gradientUnits="userSpaceOnUse" cx="32" cy="32" r="32">
        <stop offset="0" stop-color="#fff"/><stop offset="0.35" stop-color="#fff" stop-opacity="0.8"/>
        <stop offset="0.7" stop-color="#fff" stop-opacity="0.22"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>
        </radialGradient><circle cx="32" cy="32" r="32" fill="url(#g)"/></svg>)svg");
    return dot;
}

Vec2 effect_size(const Picture& picture) {
    const Vec2 size = pictures::size_of(picture);
    // The longer side becomes 128 and the shape is kept: 256 by 64 gives 128 by 32. The 1 guards
    // against a picture of no size.
    return size * (effect_pixels / std::max({size.x, size.y, 1.0f}));
}

float mean_scale(const Object& object) { return glm::dot(glm::abs(object.scale()), Vec3{1.0f / 3}); }

}  // namespace

FlatPainter::FlatPainter(Textures& textures)
    : textures_(textures), plain_(vertex_shader, plain_shader), textured_(vertex_shader, textured_shader) {}

void FlatPainter::add(const Drawable& drawable, bool solid) {
    // Must come before solid_ changes, because flush applies the present value to the whole batch.
    if (solid != solid_) flush();
    solid_ = solid;
    switch (drawable.kind()) {
        case Drawable::Kind::sprite: return add_sprite(static_cast<const Sprite&>(drawable));
        case Drawable::Kind::text: return add_text(static_cast<const Text&>(drawable));
        case Drawable::Kind::line: return add_line(static_cast<const Line&>(drawable));
        case Drawable::Kind::trail: return add_trail(static_cast<const Trail&>(drawable));
        case Drawable::Kind::emitter: return add_particles(static_cast<const Emitter&>(drawable));
        case Drawable::Kind::model: return;
    }
}

void FlatPainter::add(const overlay::Item& item) {
    solid_ = false;
    const Rect& area = item.area;
    // The overlay's y runs down and the sheet's runs up, so the origin is the item's bottom left:
    // y 10 with height 20 gives -30.
    const Sheet sheet{{area.x, -area.y - area.height, 0}, axis::right, axis::up};
    const Vec4 color = premultiplied(rgba_of(item.color));
    if (!item.text.empty())
        return add_letters(TextLayout(item.text, {.size = area.height, .anchor = Anchor::bottom}), sheet, color);
    use_picture(item.picture, glm::abs(Vec2{area.width, area.height}));
    add_rect(sheet, {0, 0, area.width, area.height}, color);
}

void FlatPainter::add_sprite(const Sprite& sprite) {
    const Mat4& matrix = sprite.object().matrix();
    // Column 3 of the matrix is the position; columns 0 and 1 are the object's axes with its scale
    // in them.
    Sheet sheet{matrix[3], matrix[0] * sprite.size.x, matrix[1] * sprite.size.y};
    const Vec2 size{glm::length(sheet.x), glm::length(sheet.y)};
    if (sprite.faces_camera) {
        // Of its own rotation it keeps the turn about z.
        const Quat roll = rotation_about(view_->forward, sprite.object().local_angles().z);
        // Only the lengths of the old axes are kept, so the object's scale still counts while its
        // tilt does not.
        sheet = {sheet.origin, roll * view_->right * size.x, roll * view_->up * size.y};
    }
    Vec2 pixels = size * view_->scale_at(sheet.origin);
    // Both sides shrink alike, so 1024 by 256 becomes 512 by 128; a smaller picture is left as it
    // is.
    if (!view_->lens.orthographic) pixels *= std::min(largest_in_perspective / std::max(pixels.x, pixels.y), 1.0f);
    use_picture(sprite.picture, pixels);
    // Shifts the unit square so that the pivot lands on the origin: a pivot of {0.5, 0} spans -0.5
    // to 0.5 across and 0 to 1 up.
    add_rect(sheet, {-sprite.pivot.x, -sprite.pivot.y, 1, 1}, premultiplied(rgba_of(sprite.color), sprite.blend));
}

void FlatPainter::add_text(const Text& text) {
    const Mat4& matrix = text.object().matrix();
    const Sheet sheet{matrix[3], matrix[0], matrix[1]};
    const TextLayout& layout = text.layout();
    if (text.shadow) {
        const float reach = layout.em * 0.03f;
        // Alpha counts twice, so the overlapping copies fade faster than the letters: 0.45 at full
        // alpha, about 0.11 at half.
        const Vec4 dark{0, 0, 0, 0.45f * text.color.a * text.color.a};
        for (Vec2 side : {Vec2{-1, 0.6f}, Vec2{1, 0.6f}, Vec2{-0.8f, -1.4f}, Vec2{1.2f, -1.6f}})
            add_letters(layout, {sheet.at(side.x * reach, side.y * reach), sheet.x, sheet.y}, dark);
    }
    add_letters(layout, sheet, premultiplied(rgba_of(text.color)));
}

void FlatPainter::add_letters(const TextLayout& layout, const Sheet& sheet, Vec4 color) {
    // Pens are placed on the sheet's own axes, but the ink box is measured in ems, hence these
    // scaled axes.
    const Vec3 x = sheet.x * layout.em, y = sheet.y * layout.em;
    const int size = GlyphAtlas::size_for(std::max(glm::length(x), glm::length(y)) * view_->scale_at(sheet.origin));
    use_texture(atlas_.texture());
    for (const auto& [code, pen] : layout.letters) {
        const GlyphAtlas::Glyph* glyph = atlas_.find(layout.style.font, code, size);
        if (!glyph) {
            // Gathered corners still point at places in the atlas, so they must be drawn before it
            // is cleared. A glyph not found on the second try is skipped.
            flush();
            atlas_.clear();
            glyph = atlas_.find(layout.style.font, code, size);
        }
        if (glyph) add_rect({sheet.at(pen.x, pen.y), x, y}, glyph->ink, color, glyph->uv);
    }
}

void FlatPainter::add_line(const Line& line) {
    const Vec4 color = premultiplied(rgba_of(line.color), line.blend);
    std::vector<RibbonPoint> points;
    for (Vec3 point : line.points) {
        // Counts the points already added, so three points give 0, 0.5 and 1; the max keeps a
        // single point from dividing by zero.
        const float along = float(points.size()) / float(std::max(line.points.count() - 1, 1));
        points.push_back({line.in_world ? point : line.object().to_world(point),
                          blend(line.start_width, line.end_width, along), color});
    }
    use_picture(line.picture, effect_size(line.picture));
    add_ribbon(points);
}

void FlatPainter::add_trail(const Trail& trail) {
    const Vec4 color = premultiplied(rgba_of(trail.color), trail.blend);
    std::vector<RibbonPoint> points;
    for (const Trail::Mark& mark : trail.marks()) {
        const float left = trail.life > 0 ? 1 - mark.age / trail.life : 0;
        // The colour is premultiplied, so scaling all four parts fades it evenly; a mark halfway
        // through its life has half the width and half the colour.
        points.push_back({mark.position, trail.width * left, color * left});
    }
    use_texture(0);
    add_ribbon(points);
}

void FlatPainter::add_ribbon(std::span<const RibbonPoint> points) {
    if (points.size() < 2) return;
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const RibbonPoint& point = points[i];
        // Runs from the neighbour before to the neighbour after, so a bend is shared by both
        // pieces; an end point stands in for its missing neighbour.
        const Vec3 heading = points[std::min(i + 1, last)].position - points[i > 0 ? i - 1 : 0].position;
        const float width = std::max(point.width, thinnest_ribbon / view_->scale_at(point.position));
        // At right angles to both the heading and the line of sight, which turns the ribbon's flat
        // side to the viewer.
        const Vec3 side = unit(glm::cross(unit(heading), view_->towards_eye(point.position))) * (width / 2);
        // Makes up for the added width: a point 0.3 pixels wide is drawn 1.2 wide with a quarter
        // of its colour.
        const Vec4 color = point.color * (point.width / width);
        const float along = float(i) / float(last);
        corners_.push_back({point.position - side, {along, 1}, color});
        corners_.push_back({point.position + side, {along, 0}, color});
        // The first point has no pair before it to join; each later pair shares the previous one's
        // corners.
        if (i > 0) join_corners();
    }
}

void FlatPainter::add_particles(const Emitter& emitter) {
    const Picture& picture = emitter.picture ? emitter.picture : soft_dot();
    use_picture(picture, effect_size(picture));
    const Mat4 to_world = emitter.follows_object ? emitter.object().matrix() : Mat4{1};
    const float scale = emitter.follows_object ? mean_scale(emitter.object()) : 1;
    for (const Emitter::Particle& particle : emitter.particles()) {
        const float age = particle.age / particle.life;
        const float size = emitter.start_size * blend(1.0f, emitter.growth, age) * scale;
        const Vec3 centre = to_world * Vec4{particle.position, 1};
        Vec2 heading{std::cos(glm::radians(particle.angle)), std::sin(glm::radians(particle.angle))};
        float length = size;
        if (emitter.stretch > 0) {
            // The 0 leaves out the object's position, because a velocity is a direction.
            const Vec3 flight = to_world * Vec4{particle.velocity * emitter.stretch, 0};
            const Vec2 seen{glm::dot(flight, view_->right), glm::dot(flight, view_->up)};
            // A streak is never shorter than the particle is wide. With size 0.2 and stretch 0.1,
            // a speed of 4 across the view gives 0.4, laid along the flight; at a speed of 1 the
            // particle keeps its own angle.
            length = std::max(glm::length(seen), size);
            if (length > size) heading = seen / length;
        }
        // The second axis is the heading turned by a quarter, so length lies along it and size
        // across.
        const Sheet sheet{centre, (view_->right * heading.x + view_->up * heading.y) * length,
                          (view_->up * heading.x - view_->right * heading.y) * size};
        const Vec4 color = rgba_of(blend(emitter.start_color, emitter.end_color, age)) * rgba_of(emitter.color);
        add_rect(sheet, {-0.5f, -0.5f, 1, 1}, premultiplied(color, emitter.blend));
    }
}

void FlatPainter::add_rect(const Sheet& sheet, Rect area, Vec4 color, Rect uv) {
    for (float x : {0.0f, 1.0f})
        for (float y : {0.0f, 1.0f})
            corners_.push_back({sheet.at(area.x + area.width * x, area.y + area.height * y),
                                {uv.x + uv.width * x, uv.y + uv.height * (1 - y)},
                                color});
    join_corners();
}

void FlatPainter::join_corners() {
    // Needs four corners already in place. They make two triangles, 0 1 2 and 2 1 3, which share
    // the edge from 1 to 2.
    const auto first = std::uint32_t(corners_.size() - 4);
    for (std::uint32_t corner : {0, 1, 2, 2, 1, 3}) indices_.push_back(first + corner);
}

void FlatPainter::use_picture(const Picture& picture, Vec2 pixels) {
    use_texture(picture ? textures_.seen_at(picture, pixels) : 0);
}

void FlatPainter::use_texture(GLuint texture) {
    // What has gathered was meant for the old texture, so it is drawn before texture_ changes.
    if (texture != texture_) flush();
    texture_ = texture;
}

void FlatPainter::warm_up(WarmUp& warm_up) {
    std::vector<GLuint> textures{0, atlas_.texture()};
    for (const Texture& texture : warm_up.pictures) textures.push_back(texture);
    // Each task holds a reference to warm_up and a pointer to one of its targets, so warm_up must
    // outlive the tasks. Texture 0 tries the plain program, the others the textured one.
    for (const Target* target : {&warm_up.flat, &warm_up.world})
        for (GLuint texture : textures) warm_up.add([=, this, &warm_up] { rehearse(warm_up, *target, texture); });
}

void FlatPainter::rehearse(const WarmUp& warm_up, const Target& target, GLuint texture) {
    target.bind();
    // Leaves view_ pointing at the warm-up's view, so real drawing must call begin again.
    begin(warm_up.view);
    solid_ = false;  // only a sprite made opaque on purpose is drawn solid, and text never is
    use_texture(texture);
    add_rect({{-1, -1, 0}, axis::right, axis::up}, {0, 0, 2, 2}, Vec4{1});
    flush();
}

void FlatPainter::flush() {
    // Flushing with nothing gathered is harmless, so callers need not check first.
    if (indices_.empty()) return;
    const Program& program = texture_ ? textured_ : plain_;
    program.use();
    program.set("to_clip", for_context(view_->to_clip));
    glBindTexture(GL_TEXTURE_2D, texture_);
    set_solid(solid_);
    geometry_.load(corners_);
    geometry_.draw(indices_);
    // Clearing keeps the memory for the next batch, while texture_ and solid_ stay as they were.
    corners_.clear();
    indices_.clear();
}

}  // namespace gpu
