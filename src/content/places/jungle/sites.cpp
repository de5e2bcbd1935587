// The parts of the jungle compound over which missions are flown.

#include "content/places/jungle/sites.h"

#include "content/places/jungle/jungle.h"
#include "content/places/props.h"
#include "content/places/site.h"

namespace jungle {

using namespace props;

void dress_river_compound(Site& site) {
    site.surroundings({0, 42});

    // The left bank: the huts where the garrison sleeps, a jetty with a boat shed, and their watchtower.
    site.put(stilt_hut({7, 2.8f, 5}), {{-14, 17, 90}, {-15, 33, 80}});
    site.put(jetty(10), {-5.8f, 24});
    site.put(shed({8, 2.8f, 5}), {-12, 50, 90});
    site.put(watchtower(6), {-9, 41, 90});
    site.put(crate_pile, {{-8.5f, 12, 20}, {-6.5f, 72, -30}});
    site.put(palm(9), {{-7, 5}, {-7.5f, 31}, {-6.5f, 62}, {-7, 88}});
    site.put(canopy_tree(17), {{-22, 26}, {-21, 44}, {-19, 8}, {-28, 74}, {-17, 90}});
    site.put(fern, {{-8, 20}, {-10, 38}, {-7.5f, 47}, {-8, 80}});

    // The right bank: the stores in the clearing, the fuel dump and a second watchtower over the bridge.
    site.put(shed({10, 3, 6}), {15, 21, -90});
    site.put(drum_group, {{9, 15, 0}, {10.5f, 30, 50}});
    site.put(pallet_stack, {8.5f, 26, 0});
    site.put(stilt_hut({6, 2.6f, 5}), {15, 40, -90});
    site.put(watchtower(6), {10, 56, -90});
    site.put(generator, {9, 44.5f, 90});
    site.put(palm(10), {{7.5f, 8}, {8, 36}, {9.5f, 59}, {7.5f, 92}});
    site.put(canopy_tree(18), {{21, 12}, {22, 31}, {20, 52}, {27, 68}, {24, 94}});
    site.put(fern, {{8, 22}, {11, 49}, {7.5f, 60}, {8, 70}});

    site.put(footbridge(9), {0, 48});
    site.put(lorry(rgb(0x5b6a48), rgb(0x6a7350)), {14, 62, -70});

    // Upstream the garrison keeps its arms behind stockades, one on each bank, whose gates open on the forest.
    site.put(stockade({13, 14}), {-15.5f, 63});
    site.put(stockade({13, 14}), {15.5f, 79});
    site.put(drum_group, {-19.5f, 68, 30});
    site.put(shed({6, 2.6f, 4}), {19.5f, 83.5f, 90});
    site.walkable({-20, 0});
    site.walkable({24, 96});
}

void dress_river_crossing(Site& site) {
    site.surroundings({0, 44, 90});

    // The near bank: the longhouse where the men sleep, its watchtower, and their cook shed by the water.
    site.put(stilt_hut({10, 3, 6}, 2.4f), {-15, 22, 90});
    site.put(watchtower(6), {-10, 33, 90});
    site.put(shed({7, 2.8f, 4.5f}), {-13, 8, 90});
    site.put(crate_pile, {{-8.5f, 15, 10}, {-9, 37, -20}});
    site.put(log_pile, {{-6.5f, 20, 80}});
    site.put(palm(9), {{-6, 4}, {-7, 29}, {-5, 38.5f}});
    site.put(canopy_tree(18), {{-22, 12}, {-23, 32}});
    site.put(fern, {{-7.5f, 11}, {-8, 25}, {-11, 36}});

    // The right: the stores under tin, a hut for the guards and the fuel they bring up the river.
    site.put(shed({10, 3, 6}), {15, 15, -90});
    site.put(stilt_hut({6, 2.6f, 5}), {14, 31, -90});
    site.put(drum_group, {{9, 9, 20}, {10, 24, -40}});
    site.put(pallet_stack, {9, 36, 0});
    site.put(generator, {8.5f, 19, 90});
    site.put(palm(10), {{7, 5}, {6.5f, 27}, {7.5f, 38}});
    site.put(canopy_tree(17), {{22, 8}, {21, 24}, {23, 38}});
    site.put(fern, {{7.5f, 14}, {11, 28}});

    // The crossing, and the far bank: his house at the back of a stockaded yard, a watchtower over the landing and
    // the boat shed.
    site.put(footbridge(9), {-3, 44, 90});
    site.put(jetty(8), {6, 49.5f, 90});
    site.put(stockade({22, 18}), {3, 63});
    site.put(stilt_hut({9, 3.2f, 6}, 2.6f), {4, 67, 180});
    site.put(watchtower(7), {-11, 57, 180});
    site.put(shed({6, 2.6f, 4}), {19, 58, -90});
    site.put(crate_pile, {{-4, 52.5f, 30}, {12, 66.5f, -10}});
    site.put(palm(10), {{16, 52}, {-4, 70}});
    site.put(canopy_tree(19), {{-18, 62}, {18, 72}, {-11, 77}});
    site.put(fern, {{-6, 52}, {9, 56.5f}, {1, 56}});

    site.walkable({-20, 0});
    site.walkable({20, 76});
}

void dress_fuel_dump(Site& site) {
    site.surroundings({-13, 40});

    // Along the water: the jetty and its watchtower, and drums waiting to go aboard.
    site.put(jetty(12), {-8.7f, 22});
    site.put(watchtower(6), {-6, 34, 90});
    site.put(drum_group, {{-6, 12, 10}, {-5.5f, 40, -30}, {-6, 52, 40}});
    site.put(palm(9), {{-7, 6}, {-7.5f, 28}, {-8, 44.5f}, {-6.5f, 64}});
    site.put(fern, {{-6.5f, 19}, {-7, 58}});

    // Inland: the fuel stores under tin, the guards' hut, the generator, and up the track the yard where the tanker
    // fills, fenced with logs.
    site.put(shed({10, 3, 6}), {15, 20, -90});
    site.put(stilt_hut({6, 2.6f, 5}), {16, 34, -90});
    site.put(shed({8, 2.8f, 5}), {14, 48, -90});
    site.put(drum_group, {{10, 12, 0}, {9.5f, 25, 60}, {10.5f, 42, -20}, {9, 53, 30}});
    site.put(pallet_stack, {{10, 36, 0}, {-1.5f, 63.5f, 20}});
    site.put(crate_pile, {{3, 22, 15}, {-1, 44, -10}});
    site.put(generator, {9.5f, 30, 90});
    site.put(stockade({18, 14}), {5, 68});
    site.put(lorry(rgb(0x5b6a48), rgb(0x7a6a4a)), {5, 64, -80});
    site.put(palm(10), {{6, 4}, {12, 28}, {16, 76}});
    site.put(canopy_tree(18), {{22, 10}, {23, 30}, {21, 50}, {22, 68}});
    site.put(fern, {{8, 18}, {12, 40}, {3, 57}});

    site.walkable({-8, 0});
    site.walkable({20, 82});
}

}  // namespace jungle
