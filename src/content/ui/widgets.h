#pragma once

#include "content/ui/palette.h"
#include "platform/render/sprite.h"
#include "platform/render/text.h"
#include "platform/scene/object.h"

/// The pieces that every page is made of. Each is a new child of `parent`, placed at `at` in the parent's space.
/// An interface camera looks along +z, so a lower z lies in front; at equal z what is made later does.
/// See-through colours are baked into the pictures, so that fading a page to 1 shows it as it was designed.
namespace ui {

/// An orthographic camera at the top of the scene, drawn over the cameras of lower depth.
Camera& camera(std::string name, Vec3 position, float size, float depth, LayerMask mask);

struct PanelStyle {
    Color top = palette::slate.with_alpha(0.96f);
    Color bottom = palette::slate_dark.with_alpha(0.96f);
    Color edge = palette::slate_light;
    float corner = 0.2f;  ///< how much of the top left and bottom right corners is cut off
    float edge_width = 0.025f;
};

namespace panels {
constexpr PanelStyle plain{};
/// A well inside another panel.
constexpr PanelStyle inset{palette::night.with_alpha(0.7f), palette::night.with_alpha(0.7f), palette::slate, 0.1f};
/// Over the world, where the view should show through.
constexpr PanelStyle glass{palette::night.with_alpha(0.55f), palette::night.with_alpha(0.65f),
                           palette::white.with_alpha(0.2f), 0.14f};
constexpr PanelStyle raised{palette::slate_light, palette::slate, palette::steel, 0.16f};
constexpr PanelStyle accent{palette::amber, palette::amber_dark, rgb(0xffd68a), 0.16f};
}  // namespace panels

Sprite& panel(Object& parent, std::string name, Vec3 at, Vec2 size, const PanelStyle& style = panels::plain);
Sprite& disc(Object& parent, std::string name, Vec3 at, float diameter, const PanelStyle& style = panels::glass);
Sprite& rectangle(Object& parent, std::string name, Vec3 at, Vec2 size, Color color);
/// A rectangle that runs from one colour to another, left to right or else bottom to top.
Sprite& gradient(Object& parent, std::string name, Vec3 at, Vec2 size, Color from, Color to, bool sideways = false);
Sprite& image(Object& parent, std::string name, Vec3 at, Vec2 size, Picture picture);
/// The art of that name, so high and as wide as its shape asks. Icons are drawn white and tinted here.
Sprite& icon(Object& parent, std::string_view art, Vec3 at, float height, Color color = palette::white);

struct LabelStyle {
    Font font = Font::body;
    float size = 0.36f;
    Color color = palette::white;
    Align align = Align::centre;
    Anchor anchor = Anchor::middle;
    float wrap_width = 0;
    float max_width = 0;
    bool shadow = false;
};

Text& label(Object& parent, std::string name, Vec3 at, std::string text, const LabelStyle& style = {});

/// Gives an object a thin box that touch rays hit.
BoxCollider& make_touchable(Object& object, Vec2 size);

enum class Emphasis { primary, secondary };

/// A touchable panel with a child "Text".
Object& button(Object& parent, std::string name, Vec3 at, Vec2 size, std::string text,
               Emphasis emphasis = Emphasis::primary);
/// A touchable disc with an icon on it.
Object& icon_button(Object& parent, std::string name, Vec3 at, float diameter, std::string_view art,
                    const PanelStyle& style = panels::glass);
/// Dims the whole screen behind a popup, and stops touches.
Object& backdrop(Object& parent, std::string name, float z, float darkness = 0.75f);

/// The colour as an SVG paint with its opacity: svg_paint("fill", c) gives `fill="#rrggbb" fill-opacity="a"`.
std::string svg_paint(std::string_view attribute, Color color);

}  // namespace ui
