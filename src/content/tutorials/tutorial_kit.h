#pragma once

#include <string>

#include "platform/scene/object.h"

class UIcontrol;

/// The pieces that both tutorials add to a mission's HUD: the dimmer, captions, arrows, glows and the closing prompt.
/// The steps grow each piece from nothing, so each is built at the size that its step gives it.
namespace tutorial {

/// The local z at which a control stands in front of the dimmer.
constexpr float lit_z = -0.54f;
/// The size to which the steps grow an arrow.
constexpr float pointer_scale = 2;

/// Moves a control of the HUD beyond the sides of every screen, where it waits for the step that brings it in.
void park(Ref<Object> control);
/// Puts a control in front of the dimmer, keeping its place across the screen.
void light(Ref<Object> control);

/// Covers the screen behind the lit controls. It starts inactive and clear.
Object& add_dimmer(UIcontrol& hud);

struct Caption {
    Object& text;
    Object& background;
};
/// A line of instruction on a panel that opens along x to `opened`, when it is `width` wide.
Caption add_caption(Object& parent, std::string name, std::string text, Vec3 at, float width, float opened);

/// An arrow that points along `angle` (0 is down, counter-clockwise), with its tip at `tip` in its own space, which
/// its steps scale by `pointer_scale`. It starts at no size.
Object& add_pointer(Object& parent, std::string name, Vec3 at, float angle, Vec2 tip = {});
/// A soft ring round a control, that starts at no size; `size` is its width at scale 1.
Object& add_glow(Object& parent, std::string name, Vec3 at, float size);

/// What the end of the final bullet's flight shows: the screen dims, and a touch anywhere leads on.
Object& add_continue_prompt(UIcontrol& hud, std::string name, std::string title, std::string subtitle);

}  // namespace tutorial
