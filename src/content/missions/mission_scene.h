#pragma once

#include <functional>

class Mission;
struct Place;

/// The scene "LEVEL" followed by a theme number: the HUD, the mission controller and the selected level's layout.
/// If that level is played elsewhere, as when the scene is opened directly, the theme's first level is selected.
void build_mission_scene(int theme);

/// The same for a scene with a single plan and no level, as a tutorial is. The plan sets the controller's numbers.
void build_single_mission(const Place& place, const std::function<void(Mission&)>& plan);
