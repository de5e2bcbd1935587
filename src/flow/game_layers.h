#pragma once

/// What the layers mean in this game.
namespace layer {

constexpr int world = 0;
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

}  // namespace layer
