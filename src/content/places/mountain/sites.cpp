// The parts of the mountain base in which missions are played.

#include "content/places/mountain/sites.h"

#include "content/places/markings.h"
#include "content/places/mountain/mountain.h"
#include "content/places/props.h"
#include "content/places/site.h"
#include "content/places/structures.h"

namespace mountain {

using namespace props;

void dress_base_road(Site& site) {
    site.put(road({8, 90}), {0, 35});
    site.put(patch({3, 90}, snow_shade), {{-5.5f, 35}, {5.5f, 35}});

    // The left flank: two hangars whose mouths open on the road, a loading dock between them.
    site.put(hangar({14, 8, 18}), {-18, 14, 90});
    site.put(hangar({14, 8, 18}), {-18, 42, 90});
    site.put(lorry(rgb(0x50606a), rgb(0x5d6b4f)), {-10.5f, 28, 10});
    site.put(drum_group, {{-8.5f, 6, 0}, {-9, 53, 30}});
    site.put(pine(9), {{-10, -4}, {-11, 60}});
    site.put(generator, {-8.5f, 22.5f, 90});

    // The right flank: the crews' huts, with a watchtower over them.
    site.put(hut({8, 3.2f, 6}, hut_red), {{14, 8, -90}, {14, 46, -90}});
    site.put(hut({8, 3.2f, 6}, hangar_grey.shaded(0.8f)), {14, 22, -90});
    site.put(watchtower(6), {{10, 33, -90}, {-9.5f, 64, 90}});
    site.put(crate_pile, {{9.5f, 15, 80}, {10, 52, 20}});
    site.put(pallet_stack, {10, 27, 0});
    site.put(pine(10), {{11, -3}, {12, 58}});

    // The inner fence before the landing pad, its gate standing open.
    site.put(fence(15), {{-12.5f, 58}, {13.5f, 58}});
    site.put(floodlight_mast(9), {{-6.5f, 58.5f, 180}, {7.5f, 58.5f, 180}});
    site.put(landing_pad, {2, 70});
    site.put(drum_row, {-5, 66, 80});
    site.put(tyre_stack, {9, 68});

    // Behind the start.
    site.put(hut({10, 3.4f, 7}, hangar_grey.shaded(0.8f)), {-3, -14});
    site.put(lamp_post, {{-6.5f, 3, 90}, {6.5f, 36, -90}});
    site.walkable({-17, 0});
    site.walkable({17, 74});
}

}  // namespace mountain
