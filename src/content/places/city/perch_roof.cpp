// A broad roof watched from a machine room at its near end: a plant deck as high as the perch runs out ahead on the
// right, and the roof's far half lies open below, with a tall tank, skylights and units to hide behind. Across its far
// end stand the guards' quarters, from the right edge to the left flank, with a strip behind them that the perch
// cannot see.

#include "content/places/city/city.h"
#include "content/places/city/sites.h"
#include "content/places/markings.h"
#include "content/places/props.h"
#include "content/places/site.h"
#include "content/places/structures.h"

namespace city {

using namespace props;

void dress_perch_roof(Site& site) {
    restyle(site, night_evening);
    // The machine room whose top is the perch, and the stairs up its back.
    site.put(platform({7, 3.4f, 6}, brick), {0, -1});
    site.put(stairs({2, 3.4f, 5}, steel), {-2.2f, -9});
    site.put(antenna(8), {2.8f, -3});

    // The plant deck, as high as the perch, which the sentries on it look out from.
    site.put(platform({8, 3.2f, 30}, stone.shaded(0.9f)), {5, 27});
    site.put(stairs({2, 3.2f, 5}, steel), {5, 47, 180});
    site.put(railing(30, steel), {{1.2f, 27, 90}, {8.8f, 27, 90}});
    site.put(water_tank(2.5f), {2.6f, 37.5f});
    site.put(vent_row, {7.6f, 33, 90});

    // The open roof below, on the left and beyond the deck.
    site.put(water_tank(4.5f), {-17, 26});
    site.put(skylight({3, 4}), {{-6, 22}, {-6, 36}});
    site.put(skylight({2.6f, 3}), {{4, 56}, {4, 61}});
    site.put(stair_hut({5, 3, 4}), {-20, 46, 90});
    site.put(vent, {{-11, 14}, {-2, 50}, {15, 67}});
    site.put(vent_row, {{-13, 70, 0}, {19, 40, 90}});
    site.put(duct(24), {24, 52});
    site.put(antenna(12), {-22, 64});
    site.put(crate_pile, {{18, 18, 20}, {-24, 34, 70}});
    site.put(stain(2.2f, gravel), {{-9, 30}, {12, 58}});

    // The guards' quarters, whose door opens onto the strip behind. Those who come out walk the strip to its left end
    // and round it, in the perch's sight well before they meet anyone who has fallen at the corner.
    site.put(penthouse({45, 3.4f, 6}), {7.5f, 79});

    site.walkable({-24, -8});
    site.walkable({24, 86});
}

}  // namespace city
