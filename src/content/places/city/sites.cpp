// The parts of the city rooftops in which missions are played.

#include "content/places/city/sites.h"

#include "content/places/city/city.h"
#include "content/places/props.h"
#include "content/places/site.h"
#include "content/places/structures.h"

namespace city {

using namespace props;

namespace {

constexpr Color terrace_walls = rgb(0xc8ac94);

}  // namespace

void dress_tank_roof(Site& site) {
    restyle(site, brick_quarter_evening);
    // The building reaches further along than most, for the back roof.
    site.surroundings({0, 38});
    // The plant deck at the far end, first, since what stands on it comes later.
    site.put(platform({20, 3, 8}, stone.shaded(0.9f)), {0, 64});
    site.put(stairs({2, 3, 5}, steel), {{-8.5f, 55}, {8.5f, 55}});
    site.put(water_tank(2.5f), {-6, 66.5f});
    site.put(railing(6, steel), {{-4, 60.2f}, {4, 60.2f}, {0, 67.8f}});
    site.put(antenna(9), {8.5f, 67});

    // The back roof, behind the deck and hidden by it from the lanes: the colonel's own stair hut and his last guards.
    site.put(stair_hut({6, 3.2f, 4}), {-8, 86, 180});
    site.put(air_conditioner, {-17, 80, 90});
    site.put(vent_row, {-14, 72, 90});

    // The middle: a row of skylights between the two lanes.
    site.put(skylight({2.6f, 3}), {{0, 19}, {0, 24}});
    site.put(vent_row, {0.5f, 30, 90});

    // The left flank: a stair hut and a tank on a tall stand.
    site.put(stair_hut({5, 3, 4}), {-20, 14, 90});
    site.put(water_tank(4.5f), {-18, 33});
    site.put(air_conditioner, {{-12, 9, 90}, {-22, 44, 0}});
    site.put(vent, {{-9, 37}, {-14, 49}});
    site.put(stair_hut({6, 3.2f, 5}), {-21, 52, 90});

    // The right flank: a second tank, a mast and a long duct along the edge.
    site.put(water_tank(3.5f), {17, 20});
    site.put(duct(22), {24, 30});
    site.put(antenna(12), {21, 46});
    site.put(vent_row, {{13, 5, 90}, {15, 50, 0}});
    site.put(crate_pile, {19, 10, 15});

    // Behind the start: the hut the player came up through.
    site.put(stair_hut({5, 3, 4}), {-3, -11});
    site.put(skylight({3, 5}), {10, -8});
    site.walkable({-24, -6});
    site.walkable({24, 89});
}

void dress_relay_roof(Site& site) {
    restyle(site, glass_evening);
    // The penthouse, first, since what stands on it comes later.
    site.put(penthouse({34, 3.4f, 30}), {2, 62});
    site.put(stairs({2.2f, 3.4f, 6.5f}, steel), {{-9, 40.5f}, {13, 40.5f}});
    // Its front edge is walled but for the heads of the stairs, the left one wide enough for the climb to be seen, so
    // that the road across the lower roof does not see the posts among the masts.
    for (Vec2 piece : {Vec2{-15, -10.3f}, Vec2{-3.2f, 11.7f}, Vec2{14.3f, 19}})
        site.put(parapet(piece.y - piece.x), {(piece.x + piece.y) / 2, 47.3f});
    site.put(helipad(4.2f), {2, 64});
    site.put(antenna(16), {12, 72});
    site.put(antenna(10), {-11, 74});
    site.put(dish, {{-12, 66, 20}, {16, 62, -25}});
    site.put(stair_hut({5, 3, 4}), {{-10, 53, 90}, {15, 70, -90}});
    site.put(vent_row, {{5, 73}, {-2, 75}});

    // The lower roof: a tank on the left, skylights down the right.
    site.put(water_tank(4), {-18, 24});
    site.put(duct(18), {-25, 36});
    site.put(skylight({3, 4}), {{16, 14}, {16, 21}, {16, 28}});
    site.put(vent, {{-12, 8}, {9, 34}, {-4, 40}});
    // It hides the post behind it from the start until the road has crossed to the left.
    site.put(stair_hut({3.6f, 3, 5}), {8.6f, 40});
    site.put(air_conditioner, {{-20, 8, 90}, {22, 40, -90}});
    site.put(crate_pile, {-14, 36, 30});

    // Behind the start.
    site.put(stair_hut({5, 3, 4}), {3, -11});
    site.put(antenna(8), {-12, -8});
    site.walkable({-24, -6});
    site.walkable({24, 78});
}

void dress_terrace_roof(Site& site) {
    restyle(site, rose_evening);
    // The upper terrace that the player starts on, with its parapet and two flights down to the roof below.
    site.put(platform({30, 3, 16}, stone), {0, 2});
    site.put(parapet(10, 0.9f, terrace_walls), {-10, 9.8f});
    site.put(parapet(9, 0.9f, terrace_walls), {5.5f, 9.8f});
    site.put(stairs({2.2f, 3, 6}, steel), {{-2.5f, 16, 180}, {12, 16, 180}});
    site.put(antenna(9), {-12, -4});
    site.put(stair_hut({5, 3, 4}), {6, -3});

    // The courtyard below: a glass atrium in the middle, which the way goes round.
    site.put(skylight({6, 7}), {1, 30});
    site.put(skylight({3, 4}), {{-14, 40}, {15, 22}});
    site.put(water_tank(4), {-17, 27});
    site.put(water_tank(3), {18, 47});
    site.put(duct(16), {24, 34});
    site.put(vent_row, {{-9, 45, 90}, {10, 55}});
    site.put(vent, {{-4, 19}, {8, 28}, {-12, 56}});
    site.put(air_conditioner, {{-22, 20, 90}, {21, 14, -90}});
    site.put(crate_pile, {14, 60, 20});

    // The far end, where the officers keep: two huts and a mast.
    site.put(stair_hut({6, 3.2f, 5}), {-8, 70});
    site.put(stair_hut({5, 3, 4}), {9, 72});
    site.put(antenna(14), {0, 76});
    site.walkable({-24, -8});
    site.walkable({24, 78});
}

}  // namespace city
