#pragma once

// The mountain base's own props: snow lies on every roof, and the pines stand in drifts.

#include "content/places/scenery.h"

namespace mountain {

constexpr Color snow = rgb(0xeef3f8);
constexpr Color snow_shade = rgb(0xc9d6e4);
constexpr Color rock = rgb(0x6b7078);
constexpr Color pine_green = rgb(0x2f4a3a);
constexpr Color bark = rgb(0x4a3a2e);
constexpr Color hangar_grey = rgb(0x6f7e74);
constexpr Color hut_red = rgb(0x8e3b32);
constexpr Color timber = rgb(0x6e5138);
constexpr Color signal = rgb(0xe8b33a);

/// An arched hangar, `size` across x, high and deep along z, whose open mouth faces +z.
Prop hangar(Vec3 size);
/// A timber hut with a snowed-up pitched roof whose ridge runs along x, and a door on its +z side.
Prop hut(Vec3 size, Color walls);
/// A watchtower on four legs whose cabin stands `height` up; only its legs stop shots.
Prop watchtower(float height);
/// A pine about `height` high with snow on its boughs; its trunk is solid.
Prop pine(float height);
/// A helicopter landing pad, 9 across, painted on a slab 0.2 high.
void landing_pad(Scenery& scenery);

/// Low cover: a drift of snow heaped against a timber board.
void snow_bank(Scenery& scenery);
/// Low cover: a rock with snow on its top.
void boulder(Scenery& scenery);

}  // namespace mountain
