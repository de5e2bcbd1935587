#pragma once

// The city rooftops' own props. The roof that missions are played on lies at height 0, and the street far below.

#include "content/places/scenery.h"

namespace city {

constexpr Color tar = rgb(0x4d4f57);
constexpr Color gravel = rgb(0x6d6a6c);
constexpr Color brick = rgb(0x8c4c3c);
constexpr Color stone = rgb(0xa49c90);
constexpr Color steel = rgb(0x7b8790);
constexpr Color dark_steel = rgb(0x3f474f);
constexpr Color stave = rgb(0x7c5a3e);
constexpr Color unit_white = rgb(0xc9cdd0);
constexpr Color beacon_red = rgb(0xff3b2e);
constexpr Color lamp_warm = rgb(0xffd38a);

/// How far the street lies under the roofs.
constexpr float street_depth = 40;

/// A mushroom vent, a knee high pipe with a cap.
void vent(Scenery& scenery);
/// A row of three vents on a low curb.
void vent_row(Scenery& scenery);
/// A wooden water tank on a steel stand, its staves about `height` up; only its legs and tank stop shots.
Prop water_tank(float height);
/// The hut over a roof's stairs, with a lit door on its +z side. Its flat top is a floor.
Prop stair_hut(Vec3 size);
/// A storey built on the roof, `size` across, high and deep, with lit windows all round and a door on its +z side.
/// Its top is a floor with a low rim.
Prop penthouse(Vec3 size);
/// A dish on a short post that looks along +z and up.
void dish(Scenery& scenery);
/// A braced mast `height` tall with a red beacon on top; only seen.
Prop antenna(float height);
/// A pitched skylight, lit from the rooms below, `size` across x and deep along z; 0.4 + 0.35 of its depth high.
Prop skylight(Vec2 size);
/// A square air duct along z on low stands, 1.1 high.
Prop duct(float length);
/// A roof edge wall along x, knee to waist high, with a stone coping.
Prop parapet(float length, float height = 1.1f);

/// Low cover: a boxed air conditioner with a fan in its top.
void air_conditioner(Scenery& scenery);
/// Low cover: a short length of brick wall, such as a light well's rim.
void brick_rim(Scenery& scenery);
/// Low cover: a squat duct on its stands.
void duct_run(Scenery& scenery);

/// A tower block for the skyline: few triangles, lit windows on the faces that look towards `viewer`, no collider.
Prop tower(Vec3 size, Color walls, Vec3 viewer, float lit_share);
/// A roof for the middle distance, `top` above our own, which rises from the street, with a few things on it.
Prop neighbour(Vec3 size, float top, Color walls, Vec3 viewer);

}  // namespace city
