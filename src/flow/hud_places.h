#pragma once

#include "flow/uiresolutionset.h"

/// Where the HUD's controls stand across the screen, at the design resolution.
namespace hud_x {

constexpr float zoom = -6.85f;
constexpr float bomb = -1.9f;
constexpr float knife = 1.1f;
constexpr float dock = 4;
constexpr float ammunition = 4.69f;
constexpr float fire = 6.85f;
constexpr float swap = 6.96f;

}  // namespace hud_x

/// The world z of the HUD's controls: in front of its camera, or behind it.
namespace hud_z {

constexpr float shown = -100;
constexpr float hidden = -200;

}  // namespace hud_z
