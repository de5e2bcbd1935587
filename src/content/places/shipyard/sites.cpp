// The parts of the shipyard in which missions are played.

#include "content/places/shipyard/sites.h"

#include "content/places/markings.h"
#include "content/places/props.h"
#include "content/places/shipyard/shipyard.h"
#include "content/places/site.h"
#include "content/places/structures.h"

namespace shipyard {

using namespace props;

void dress_container_lanes(Site& site) {
    // The quay's edge, 46 from the middle of the surroundings, comes to x = 24 here.
    site.surroundings({-22, 30});
    // Centred at z = 22 and 76 long, the road ends at 60, where the loading platform begins.
    site.put(road({8, 76}), {0, 22});
    site.put(arrow(white), {{2, 6}, {-2, 33, 180}, {2, 44}});
    site.put(hatching({5, 7}, yellow), {{8, 14}, {-8, 41}});
    site.put(bays(3, {2.8f, 6}, white), {15, 2});
    site.put(line(76, yellow), {{-11.5f, 22}, {20.5f, 22}});

    // The left flank is a wall of stacks with two lanes through it.
    site.put(container_block({3, 2, 2, 1}), {-17, 1});
    site.put(container_block({2, 3, 2}), {-16, 21});
    site.put(container_block({3, 3, 2}), {-17, 40});
    site.put(containers({red}, short_length), {-9.5f, 12, 12});
    site.put(containers({blue, white}), {-14, 58, 90});
    // Stacks across the lane's left side hide the dock from it.
    site.put(containers({grey, orange}), {-3.5f, 50, 90});
    for (float z : {2.f, 22.f, 42.f}) site.put(far_containers(8, 4), {-36, z});

    // The right flank is open to the water.
    site.put(containers({orange, teal}), {14.5f, 23});
    site.put(containers({green}, short_length), {11.5f, 41, 80});
    site.put(containers({red, grey}, short_length), {15, 57});
    site.put(gantry(39, 15), {-2.5f, 31});
    site.put(lorry(white, blue), {15, 3, 180});
    site.put(cabin, {9, -7, -10});

    site.put(platform({16, 1.2f, 8}, concrete), {1, 64});
    // A ramp starts at its foot and climbs along +z, so from 56 with a length of 4 it meets the
    // platform's front edge at 60. Its height has to equal the platform's 1.2.
    site.put(ramp({4, 1.2f, 4}, concrete), {-4.5f, 56, 0, 0});
    site.put(warehouse({26, 8, 8}, rgb(0xc9cdc9), orange), {-2, 72.2f, 0, 0});

    site.put(forklift, {8.5f, 7, -35});
    site.put(pallet_stack, {{10.5f, 10.5f}, {-9, 33, 70}});
    site.put(crate_pile, {{-7.5f, 3, 20}, {10.5f, 30, -70}, {-5.5f, 66, 10}});
    site.put(drum_group, {{-6.5f, 6.5f}, {11, 18, 40}, {-11, 50}, {7.5f, 66.5f}});
    site.put(cable_reel, {{18.5f, 12, 30}, {18, 46, 100}});
    site.put(tyre_stack, {{6, -1.5f, 30}, {-10.5f, 22, 90}});
    site.put(generator, {19, 39, 90});
    site.put(traffic_cone, {{3.6f, 4}, {4.6f, 5}, {5.6f, 10.4f}, {-4.6f, 22}, {-4.4f, 37}, {4.6f, 46}});
    site.put(lamp_post, {{6, -4, -90}, {12, 14, -90}, {-12, 46, 90}});
    // These two spots are opposite corners of the area. With the margin of 8 that Site::finish
    // adds, it covers x from -25 to 25 and z from -8 to 74. They come last because a spot's height
    // depends on what already stands there.
    site.walkable({-17, 0});
    site.walkable({17, 66});
}

void dress_slipway(Site& site) {
    constexpr Color primer = rgb(0x9a5540);
    // The turn by -90 carries the sea from +x to +z, so the quay's edge lies at z = 26 + 46 = 72.
    site.surroundings({0, 26, -90});
    // The perch over (0, 0). It ends near z = 2, well short of the road, whose near side is at
    // 13.5.
    site.put(container_block({1, 2, 2, 2, 1}), {0, -4});
    site.put(container_block({2, 3, 2}), {{-20, 2}, {24, -2}});
    site.put(road({7, 88}), {0, 17, 90});

    site.put(patch({18, 46}, concrete.shaded(0.82f)), {24, 47});
    // Turned by 180, the bow points back at the perch. The hull fills z from 25 to 69, inside the
    // patch below it.
    site.put(hull_on_blocks, {24, 47, 180});
    site.put(gantry(22, 21), {24, 56});
    site.put(propeller, {12, 26, 20});
    site.put(hatching({6, 6}, yellow), {{12, 26}, {-4, 47}});
    site.put(line(48, yellow), {{14.6f, 46}, {-21, 46}});

    site.put(deck({9, 3.5f, 5}, blue), {3, 58});
    // Turned by -90, the stairs climb towards -x from 13.5 to 7.5, which is the deck's right edge.
    // Their height must stay the deck's 3.5.
    site.put(stairs({2, 3.5f, 6}, blue), {13.5f, 58.5f, -90, 0});
    site.put(railing(9, yellow), {3, 60.3f});
    site.put(cabin, {{-15, 44, 0, 0}, {-15, 46.6f, 0, 0}});
    // Climbs along +x from -23 to -18, where the second cabin's end wall stands. The cabins'
    // spacing of 2.6 is their own depth, so the two roofs join.
    site.put(stairs({1.6f, container_height, 5}, grey), {-23, 46, 90, 0});
    site.put(containers({orange}), {-11, 60, 90});
    site.put(containers({teal, red}), {-27, 32, 8});
    site.put(containers({blue}, short_length), {-18, 33, 100});
    site.put(warehouse({20, 8, 12}, rgb(0xc9cdc9), teal), {-35, 55, 90});

    site.put(lorry(orange, grey), {-13, 18.5f, 90});
    site.put(forklift, {-12, 27, 60});
    site.put(pipe_stack(8, primer), {{10.5f, 44, 4}, {-22, 64, 80}});
    site.put(crate_pile, {{-15, 25}, {9, 66, 40}, {-9.5f, 53}});
    site.put(drum_group, {{6.5f, 24}, {-19.5f, 41}, {12, 52}});
    site.put(cable_reel, {{12.5f, 34, 70}, {-1, 66, 10}});
    site.put(pallet_stack, {{-9, 23.5f}, {-3, 63, 50}});
    site.put(skip, {19, 22.5f, 10});
    site.put(generator, {-10.5f, 45, 90});
    site.put(traffic_cone, {{8.6f, 22.6f}, {15.4f, 22.6f}, {-1, 43.6f}, {-7, 43.6f}});
    site.put(lamp_post, {{-20, 21.5f, 180}, {-7, 68, 180}});
    site.walkable({-20, 0});
    site.walkable({14, 66});
}

}  // namespace shipyard
