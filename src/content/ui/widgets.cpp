/*
 * Builds the visible and touchable parts of interface pages as child objects carrying sprites,
 * texts and box colliders. Panels, discs and gradients are written as SVG text, turned into
 * pictures and passed to image(), which makes the sprite. Larger controls are put together from
 * these: a button is a panel with a collider and a label, a backdrop a rectangle with a collider.
 * Opacity goes into the picture where a shape has its own, which leaves the sprite's alpha free
 * for fading.
 */
#include "content/ui/widgets.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"

namespace ui {
namespace {

constexpr float svg_units = 100;  // to one unit of a page
constexpr Vec3 just_in_front{0, 0, -0.01f};

// Gives the colour without its alpha, so callers write the opacity as a separate attribute. The
// clamp keeps each part to two digits: 0.2 gives 51, or "33", while an unclamped 1.2 would give
// 306 and a third digit.
std::string hex(Color color) {
    const auto byte = [](float part) { return round_to_int(std::clamp(part, 0.0f, 1.0f) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
}

/// A picture of one shape, which may fill itself with "url(#run)": a run of colour from top left to `run_end`.
Picture shape_picture(Vec2 size, Color from, Color to, Vec2 run_end, const std::string& shape) {
    // The run is measured in the picture's own units, not as a share of the shape, so `run_end`
    // has to be on the same scale as `size`.
    return pictures::from_svg(fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">)"
        R"(<linearGradient id="run" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="{}" y2="{}">)"
        R"(<stop offset="0" stop-color="{}" stop-opacity="{}"/><stop offset="1" stop-color="{}" stop-opacity="{}"/>)"
        R"(</linearGradient>{}</svg>)",
        size.x, size.y, run_end.x, run_end.y, hex(from), from.a, hex(to), to.a, shape));
}

// `geometry` is an element's name and attributes without brackets; the fill, the stroke and the
// closing are added here. The raw string needs its `svg` delimiter because the text itself
// contains a bracket followed by a quote.
Picture styled_picture(Vec2 size, const PanelStyle& style, const std::string& geometry) {
    return shape_picture(size, style.top, style.bottom, {0, size.y},
                         fmt::format(R"svg(<{} fill="url(#run)" {} stroke-width="{}"/>)svg", geometry,
                                     svg_paint("stroke", style.edge), style.edge_width * svg_units));
}

// A stroke is centred on its path, so the path is set in by half the edge width to keep the whole
// edge in the picture. A 2.7 by 0.92 panel with an edge of 0.025 becomes 270 by 92, with its path
// from 1.25 to 268.75 across.
Picture panel_picture(Vec2 size, const PanelStyle& style) {
    size = glm::round(size * svg_units);
    const float near = style.edge_width * svg_units / 2;
    const Vec2 far = size - near;
    // The cut is held to half the shorter side: a corner of 0.2 on a panel 0.3 high gives 15, not
    // 20.
    const float cut = std::min(style.corner * svg_units, std::min(size.x, size.y) / 2);
    return styled_picture(size, style,
                          fmt::format(R"(path d="M{0} {3}L{3} {0}H{1}V{5}L{4} {2}H{0}Z")", near, far.x, far.y,
                                      near + cut, far.x - cut, far.y - cut));
}

// The radius gives up the full edge width, though only half the stroke lies outside it. A disc of
// 1 with an edge of 0.025 gets a radius of 47.5 and ends at 48.75 of 50, clear of the picture's
// border.
Picture disc_picture(float diameter, const PanelStyle& style) {
    const float size = std::round(diameter * svg_units);
    const float radius = size / 2 - style.edge_width * svg_units;
    return styled_picture(Vec2(size), style, fmt::format(R"(circle cx="{0}" cy="{0}" r="{1}")", size / 2, radius));
}

// One white pixel that carries only the opacity; the sprite supplies the colour. Adding 0.5 makes
// the cast round: 0.45 gives 115, not 114.
Picture flat_picture(Color color) {
    const auto byte = [](float part) { return static_cast<std::uint8_t>(std::clamp(part, 0.0f, 1.0f) * 255 + 0.5f); };
    return pictures::from_pixels(1, 1, {255, 255, 255, byte(color.a)});
}

}  // namespace

std::string svg_paint(std::string_view attribute, Color color) {
    return fmt::format(R"({0}="{1}" {0}-opacity="{2}")", attribute, hex(color), color.a);
}

Camera& camera(std::string name, Vec3 position, float size, float depth, LayerMask mask) {
    auto& view = scenes::create(std::move(name), position).add<Camera>();
    view.orthographic = true;
    view.size = size;
    view.depth = depth;
    view.mask = mask;
    // Only depth is cleared, so what lower cameras drew stays visible round the page but can't
    // hide it.
    view.clear = Camera::Clear::depth;
    view.far_clip = 100;
    return view;
}

Sprite& image(Object& parent, std::string name, Vec3 at, Vec2 size, Picture picture) {
    return parent.add_child(std::move(name), at).add<Sprite>(std::move(picture), size);
}

Sprite& panel(Object& parent, std::string name, Vec3 at, Vec2 size, const PanelStyle& style) {
    return image(parent, std::move(name), at, size, panel_picture(size, style));
}

Sprite& disc(Object& parent, std::string name, Vec3 at, float diameter, const PanelStyle& style) {
    return image(parent, std::move(name), at, Vec2(diameter), disc_picture(diameter, style));
}

// The alpha moves into the picture and the sprite's own is set to 1, or it would count twice. An
// opaque colour needs no picture, so the sprite gets an empty one.
Sprite& rectangle(Object& parent, std::string name, Vec3 at, Vec2 size, Color color) {
    Sprite& sprite = image(parent, std::move(name), at, size, color.a < 1 ? flat_picture(color) : Picture{});
    sprite.color = color.with_alpha(1);
    return sprite;
}

// SVG's y runs downwards, so the upright strip is given its colours in reverse to put `from` at
// the bottom.
Sprite& gradient(Object& parent, std::string name, Vec3 at, Vec2 size, Color from, Color to, bool sideways) {
    // The rectangle reaches 9 beyond the 128 long strip on every side, so no softened edge shows
    // when the picture is stretched.
    const std::string shape = R"svg(<rect x="-9" y="-9" width="146" height="146" fill="url(#run)"/>)svg";
    // Nothing changes across the run, so the picture is a thin strip along it, and takes a strip's memory when it is
    // stretched over a whole page.
    return image(parent, std::move(name), at, size,
                 sideways ? shape_picture({128, 2}, from, to, {128, 0}, shape)
                          : shape_picture({2, 128}, to, from, {0, 128}, shape));
}

Sprite& icon(Object& parent, std::string_view art, Vec3 at, float height, Color color) {
    const Picture picture = pictures::named(art);
    // Art that isn't found counts as square, which keeps the width valid. Art of 200 by 100 at
    // height 0.5 comes out 1 wide.
    const Vec2 shape = picture ? pictures::size_of(picture) : Vec2(1);
    Sprite& sprite = image(parent, "Icon", at, {height * shape.x / shape.y, height}, picture);
    sprite.color = color;
    return sprite;
}

Text& label(Object& parent, std::string name, Vec3 at, std::string text, const LabelStyle& style) {
    auto& shown = parent.add_child(std::move(name), at).add<Text>();
    shown.text = std::move(text);
    shown.font = style.font;
    shown.size = style.size;
    shown.color = style.color;
    shown.align = style.align;
    shown.anchor = style.anchor;
    shown.wrap_width = style.wrap_width;
    shown.max_width = style.max_width;
    shown.shadow = style.shadow;
    // LabelStyle has no letter spacing, so a caller that wants another value sets it on the
    // returned text, after this default.
    if (style.font == Font::title) shown.letter_spacing = 0.04f;
    return shown;
}

BoxCollider& make_touchable(Object& object, Vec2 size) { return object.add<BoxCollider>(Vec3(size, 0.02f)); }

// The text is sized from the face: a button 2.7 by 0.78 gets letters of about 0.48 and at most
// 2.32 of width. Callers find the label by its name, "Text", to change it later.
Object& button(Object& parent, std::string name, Vec3 at, Vec2 size, std::string text, Emphasis emphasis) {
    const bool primary = emphasis == Emphasis::primary;
    Object& face = panel(parent, std::move(name), at, size, primary ? panels::accent : panels::raised).object();
    make_touchable(face, size);
    label(face, "Text", just_in_front, std::move(text),
          {.font = Font::title,
           .size = size.y * 0.62f,
           .color = primary ? palette::night : palette::white,
           .max_width = size.x * 0.86f});
    return face;
}

Object& icon_button(Object& parent, std::string name, Vec3 at, float diameter, std::string_view art,
                    const PanelStyle& style) {
    Object& face = disc(parent, std::move(name), at, diameter, style).object();
    make_touchable(face, Vec2(diameter));
    icon(face, art, just_in_front, diameter * 0.58f);
    return face;
}

// The collider is as large as the picture, so controls that belong to the popup have to stand at a
// lower z than `z`.
Object& backdrop(Object& parent, std::string name, float z, float darkness) {
    constexpr Vec2 beyond_any_screen{60, 40};
    Object& dim =
        rectangle(parent, std::move(name), {0, 0, z}, beyond_any_screen, palette::night.with_alpha(darkness)).object();
    make_touchable(dim, beyond_any_screen);
    return dim;
}

}  // namespace ui
