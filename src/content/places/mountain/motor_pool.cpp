// The base's motor pool, where the vans stand ready to leave by the east gate.

#include "content/places/markings.h"
#include "content/places/mountain/mountain.h"
#include "content/places/mountain/sites.h"
#include "content/places/props.h"
#include "content/places/site.h"
#include "content/places/structures.h"

namespace mountain {

using namespace props;

void dress_motor_pool(Site& site) {
    site.put(road({8, 70}), {0, 30});
    site.put(patch({3, 70}, snow_shade), {{-5.5f, 30}, {5.5f, 30}});
    // The yard, and the road out of it through the east gate.
    site.put(patch({44, 34}, rgb(0x8d949b)), {0, 82});
    site.put(road({7, 60}), {40, 92, 90});

    // The left flank: the commander's hut among pines, garages along the yard.
    site.put(hut({9, 3.4f, 7}, hut_red), {-15, 40, 90});
    site.put(hut({8, 3.2f, 6}, hangar_grey.shaded(0.8f)), {-15, 20, 90});
    site.put(hangar({14, 8, 16}), {-16, 84, 90});
    site.put(pine(9), {{-10, 6}, {-26, 30}, {-28, 54}, {-11, 24}});
    site.put(drum_group, {-9, 48, 20});
    site.put(generator, {-8.5f, 14, 90});

    // The right flank: a watchtower over the track, fuel and stacks by the yard.
    site.put(watchtower(6), {10, 30, -90});
    site.put(storage_tank(2.2f, 4, rgb(0xa9b3ad), signal), {13, 58});
    site.put(crate_pile, {{9.5f, 12, 80}, {10, 46, 20}});
    site.put(pallet_stack, {9.5f, 64, 0});
    site.put(tyre_stack, {-6, 72});
    site.put(lorry(rgb(0x50606a), rgb(0x5d6b4f)), {-8, 96, 180});
    site.put(pine(10), {{12, -3}, {13, 40}});

    // The fence round the yard, open at the track and at the east gate.
    site.put(fence(16), {{-13, 66}, {13, 66}});
    site.put(fence(20), {{-22, 76, 90}, {22, 76, 90}});
    site.put(fence(44), {0, 104});
    site.put(floodlight_mast(9), {{-6.5f, 66.5f, 180}, {6.5f, 66.5f, 180}, {22.5f, 100, -90}});

    site.put(hut({10, 3.4f, 7}, hangar_grey.shaded(0.8f)), {-3, -14});
    site.put(lamp_post, {{-6.5f, 3, 90}, {6.5f, 36, -90}});
    site.walkable({-24, -2});
    site.walkable({24, 104});
}

}  // namespace mountain
