// The parts of the jungle compound over which missions are flown.

#include "content/places/jungle/sites.h"

#include "content/places/jungle/jungle.h"
#include "content/places/props.h"
#include "content/places/site.h"

namespace jungle {

using namespace props;

void dress_river_compound(Site& site) {
    site.surroundings({0, 35});

    // The left bank: the huts where the garrison sleeps, a jetty with a boat shed, and their watchtower.
    site.put(stilt_hut({7, 2.8f, 5}), {{-14, 17, 90}, {-15, 33, 80}});
    site.put(jetty(10), {-5.8f, 24});
    site.put(shed({8, 2.8f, 5}), {-12, 50, 90});
    site.put(watchtower(6), {-9, 41, 90});
    site.put(crate_pile, {{-8.5f, 12, 20}, {-9, 56, -30}});
    site.put(palm(9), {{-7, 5}, {-7.5f, 31}, {-6.5f, 62}});
    site.put(canopy_tree(17), {{-22, 26}, {-21, 44}, {-19, 8}});
    site.put(fern, {{-8, 20}, {-10, 38}, {-7.5f, 47}});

    // The right bank: the stores in the clearing, the fuel dump and a second watchtower over the bridge.
    site.put(shed({10, 3, 6}), {15, 21, -90});
    site.put(drum_group, {{9, 15, 0}, {10.5f, 30, 50}});
    site.put(pallet_stack, {8.5f, 26, 0});
    site.put(stilt_hut({6, 2.6f, 5}), {15, 40, -90});
    site.put(watchtower(6), {10, 56, -90});
    site.put(generator, {9, 44.5f, 90});
    site.put(palm(10), {{7.5f, 8}, {8, 36}, {7, 66}});
    site.put(canopy_tree(18), {{21, 12}, {22, 31}, {20, 52}});
    site.put(fern, {{8, 22}, {11, 49}, {7.5f, 60}});

    site.put(footbridge(9), {0, 48});
    site.put(lorry(rgb(0x5b6a48), rgb(0x6a7350)), {14, 62, -70});
    site.walkable({-20, 0});
    site.walkable({20, 74});
}

}  // namespace jungle
