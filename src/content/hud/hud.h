#pragma once

class UIcontrol;

/// Builds a mission's HUD, "UIsetup": the screen-aspect helper, the HUD camera, the controls, the pause panel, the
/// quit question and the buy popups. Call it first in a mission scene. Its colliders lie within 30 units of the z axis.
UIcontrol& build_hud();
