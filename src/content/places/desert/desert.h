#pragma once

// The desert town's own props. Its houses are plastered blocks whose flat roofs are floors.

#include "content/places/scenery.h"

namespace desert {

constexpr Color sand = rgb(0xd8bb8c);
constexpr Color plaster = rgb(0xe6d6b8);
constexpr Color ochre = rgb(0xd29b5a);
constexpr Color clay = rgb(0xb9815a);
constexpr Color whitewash = rgb(0xf0ebe0);
constexpr Color indigo = rgb(0x3d5a8c);
constexpr Color teal = rgb(0x2f8a86);
constexpr Color saffron = rgb(0xe0a42e);
constexpr Color timber = rgb(0x7a5535);

/// A flat-roofed house with a parapet, shuttered windows and a door on its +z side.
Prop house(Vec3 size, Color walls);
/// A row of houses along x that step up and down, `depth` deep; each number is a house's storeys.
Prop terrace(std::vector<int> storeys, float depth, float width = 7);
/// A market stall 3 wide and 2 deep under a striped awning, its counter towards +z.
Prop market_stall(Color awning);
/// A road bridge along x whose deck, `height` above the street, is only reached from far off.
Prop road_bridge(float span, float height);
/// A date palm, about 8 high.
void palm(Scenery& scenery);
/// A cart of sacks on two wheels.
void hand_cart(Scenery& scenery);
/// Tall clay jars in a group.
void jars(Scenery& scenery);

/// Low cover: a broken wall of mud brick.
void mud_wall(Scenery& scenery);
/// Low cover: sacks of grain on a pallet.
void grain_sacks(Scenery& scenery);

}  // namespace desert
