#pragma once

#include <string>

#include "platform/render/mesh.h"

/// Melee id 1 is bare hands; the shop's five items follow.
constexpr int first_melee_weapon = 2;
constexpr int last_melee_weapon = 6;

struct MeleeWeapon {
    std::string name;
    Mesh mesh;  ///< its origin is where it is held; it stands along +y, its edge towards +z
};

const MeleeWeapon& melee_weapon(int melee_id);
