#pragma once

// The shipyard's own props. In its surroundings the quay's edge runs along x = 46, with the water beyond.

#include "content/places/scenery.h"

namespace shipyard {

constexpr Color red = rgb(0xb9493a);
constexpr Color orange = rgb(0xdb8238);
constexpr Color blue = rgb(0x3572a5);
constexpr Color teal = rgb(0x3a958f);
constexpr Color green = rgb(0x5c8c55);
constexpr Color white = rgb(0xdedbd0);
constexpr Color grey = rgb(0x87929b);
constexpr Color yellow = rgb(0xeab535);
constexpr Color navy = rgb(0x2b3f58);
constexpr Color concrete = rgb(0xb0aca2);

constexpr float container_width = 2.5f;
constexpr float container_height = 2.9f;
constexpr float short_length = 6.1f;
constexpr float long_length = 12.2f;

/// Containers along z, one on another from the ground up. The top is a floor.
Prop containers(std::vector<Color> colors, float length = long_length);
/// Long containers side by side along x in mixed colours; each number is the height of one stack.
Prop container_block(std::vector<int> heights);
/// The same with few triangles and no collider, for the distance.
Prop far_containers(int stacks, int most_height);

/// A yard crane that straddles `span` along x, with a container on its hoist.
Prop gantry(float span, float height);
/// A quayside crane, 40 high, whose boom reaches along +x. Its legs stand 14 apart.
Prop quay_crane(Color color);
/// A laden ship, 130 long, with her bow along +z and her waterline at 0.
void freighter(Scenery& scenery);
/// A hull being built, on blocks and in scaffolding: 44 long, 14 wide with the scaffolding, her bow along +z.
void hull_on_blocks(Scenery& scenery);
/// A tug, 18 long, with her waterline at 0.
void tug(Scenery& scenery);

void bollard(Scenery& scenery);
/// A ship's propeller on a cradle, 4 across.
void propeller(Scenery& scenery);
/// A portable cabin along x, 6 by 2.6. Its roof is a floor.
void cabin(Scenery& scenery);
/// Low cover: girders stacked on timbers.
void girders(Scenery& scenery);

}  // namespace shipyard
