#pragma once

// The parts of the player's rig that hold guns.

#include "platform/fwd.h"
#include "platform/scene/ref.h"

struct FirstPersonView {
    Ref<Object> weapon_camera;  ///< "Weapon Camera", at eye height; draws the gun
    Ref<Object> world_camera;   ///< its child "Cameraweapon"; draws the world, and zooms
};

/// Fills the aiming rig, which stands at the player's root: both cameras, the weapon manager and the twelve guns.
FirstPersonView add_first_person_view(Object& aiming_rig);
/// Adds Changeweapon to `rig`, with the twelve guns under each of the two holders.
void add_carried_guns(Object& rig, Object& hand, Object& back);
/// The bullet camera's rig, inactive, as a child of the player's.
Object& add_bullet_camera(Object& rig, const FirstPersonView& view);
