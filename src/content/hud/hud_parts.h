#pragma once

#include "flow/uicontrol.h"

/// The pieces of the HUD, and the measures that they share.
namespace hud {

constexpr float half_height = 5;
inline const Vec2 design_resolution{1280, 720};

/// The world z of the layers in front of the controls.
namespace depth {
constexpr float mission_text = -115;
constexpr float buy_popups = -120;
constexpr float pause_panel = -130;
constexpr float quit_question = -135;
constexpr float flash = -145;
constexpr float camera = -150;
}  // namespace depth

/// The distance from the middle of the screen to its sides.
float half_width();
/// An x of the design resolution, on this screen.
float fitted(float design_x);

void add_gauges(UIcontrol& hud);
void add_buttons(UIcontrol& hud);
void add_melee_prompt(UIcontrol& hud);
void add_scopes(UIcontrol& hud);
/// Blood, the headshot banner and the flash between cameras.
void add_overlays(UIcontrol& hud);
/// The mission text, the pause panel and the quit question.
void add_panels(UIcontrol& hud);

}  // namespace hud
