#pragma once

/// What the layers mean in this game.
namespace layer {

constexpr int world = 0;
/// The menu's 3D backdrop, which its background camera draws.
constexpr int menu_backdrop = 4;
constexpr int interface = 5;
constexpr int followed_bullet = 8;
/// Passed by the shots fired at hostages.
constexpr int hostage_shield = 9;
/// Health bars and target icons, which the HUD's camera draws.
constexpr int enemy_overlay = 10;
/// Unusable cover points and blocking volumes: passed by taps and by the player's shots.
constexpr int blocked = 11;
/// Usable cover points and enemy tracers: passed by all shots.
constexpr int markers = 14;
/// Passed by the beam tracer's ray.
constexpr int beam_clear = 15;
/// The first-person gun, which only the weapon camera draws.
constexpr int held_gun = 16;

// The pages of the menu scene, each drawn by a camera of its own.
constexpr int main_menu = 17;
constexpr int level_map = 18;
constexpr int upgrade_page = 19;
constexpr int shops = 20;
/// The energy popup and the other popups over every page.
constexpr int menu_popups = 21;
/// The loading overlay, over everything.
constexpr int loading_overlay = 22;
/// The result scene's pages.
constexpr int results = 23;

}  // namespace layer
