#pragma once

// What the enemies' behaviours share.

#include <optional>

#include "platform/physics/physics.h"
#include "platform/scene/object.h"

/// The values of a soldier's animator parameter "Animcount".
enum class SoldierPose {
    idle = 0,
    run = 1,
    hurt_crouched = 5,
    back_to_crouch = 6,
    hurt_standing = 7,
    back_to_stand = 8,
    stand_up = 11,
    dead = 20,
    executing = 20,
};

void set_pose(Animator& animator, SoldierPose pose);

/// Turns an object about the upright towards a point, by so much of the way; its tilt and roll are kept.
void turn_towards(Object& object, Vec3 point, float fraction = 1);
/// One frame of the turn with which a soldier faces what he fires at.
void keep_turning_towards(Object& object, Vec3 point);

/// Below this speed a walker shows as standing.
constexpr float standing_speed = 0.5f;
/// The speed that an arriving agent passes through just before it comes to rest.
inline bool is_coming_to_rest(float speed) { return speed > 0.085f && speed < 0.1f; }

/// The nearest thing on a ray that is no part of the soldier: his own arms and legs never blind or shield him.
std::optional<Hit> cast_past(const Object& soldier, Ray ray, float length, LayerMask mask);

/// Whether it is a soldier's limb or head.
bool is_hit_zone(const Object& object);
bool is_sniper_mission();
/// Whether the player is looking down his gun.
bool is_aiming_view();
/// Takes the player's gun out of the picture, for a cut to another camera.
void hide_weapon_view();
