#pragma once

// The guns as things to look at. The origin is the pistol grip, the muzzle points along +z, units are metres.

#include <string_view>

#include "platform/render/mesh.h"

constexpr int gun_count = 12;
constexpr bool is_sniper_rifle(int number) { return number > 6; }

struct GunModel {
    std::string_view name;
    Mesh mesh;
    Vec3 muzzle;
};

/// By weapon number: 1 to 6 are the assault guns, 7 to 12 the sniper rifles.
const GunModel& gun_model(int number);
/// A plain rifle of few triangles.
const GunModel& enemy_rifle();
Mesh knife_mesh();
Mesh bomb_mesh();
