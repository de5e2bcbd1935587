#pragma once

// The weapons of the take-downs. Number 1 is the fighting knife that every player has; 2 to 6 are sold in the
// melee shop. As with the guns, the origin is the grip and the blade or head points along +z.

#include <string_view>

#include "platform/render/mesh.h"

constexpr int default_melee_weapon = 1;
constexpr int melee_weapon_count = 6;

struct MeleeWeapon {
    std::string_view name;
    Mesh mesh;
};

/// By melee number, 1 to 6.
const MeleeWeapon& melee_weapon(int number);
