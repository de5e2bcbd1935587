#pragma once

// The jungle compound's own props: timber and thatch under a canopy of broad trees, beside a brown river.

#include "content/places/scenery.h"

namespace jungle {

constexpr Color leaf = rgb(0x3f7a37);
constexpr Color leaf_dark = rgb(0x2a5a2c);
constexpr Color leaf_light = rgb(0x6e9a3e);
constexpr Color bark = rgb(0x5a4632);
constexpr Color grass = rgb(0x6b8a3c);
constexpr Color mud = rgb(0x7c6040);
constexpr Color water = rgb(0x4f6e58);
constexpr Color timber = rgb(0x7a5a3a);
constexpr Color bamboo = rgb(0xa8905a);
constexpr Color thatch = rgb(0xb39a5c);
constexpr Color tin = rgb(0x8a5e42);

/// A hut on stilts whose floor stands `stilts` up, `size` big above it, under a thatched roof whose ridge runs
/// along x; its ladder and door are on the +z side. Only its walls and stilts stop shots.
Prop stilt_hut(Vec3 size, float stilts = 2.2f);
/// A long open shed under a tin roof on posts: shots pass between them.
Prop shed(Vec3 size);
/// A timber watchtower whose platform, a floor 3.4 across, stands `height` up under a thatched roof.
Prop watchtower(float height);
/// How high a palisade's logs stand: above a man on the ground, so that from the air those behind it only show once
/// one is close.
constexpr float palisade_height = 4.8f;
/// A wall of pointed logs `length` long along x, its rails on the -z side; shots do not pass it.
Prop palisade(float length);
/// A square of palisades `size` big round its middle, with a gate `gate` wide in the middle of its +z side.
Prop stockade(Vec2 size, float gate = 3);
/// A broad tree about `height` high whose crown spreads over the compound; its trunk is solid.
Prop canopy_tree(float height);
/// A palm about `height` high, leaning along +x.
Prop palm(float height);
/// A clump of broad leaves, only seen.
void fern(Scenery& scenery);
/// A brown river along z, `size` across and long, with mud banks and reeds.
Prop river(Vec2 size);
/// A plank bridge along x over a river `span` across.
Prop footbridge(float span);
/// A landing of planks on piles along z at the water's edge.
Prop jetty(float length);

/// Low cover: fallen logs with ferns about them.
void log_pile(Scenery& scenery);
/// Low cover: a bank of earth held by a woven bamboo fence.
void bamboo_fence(Scenery& scenery);

}  // namespace jungle
