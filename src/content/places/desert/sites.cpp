// The parts of the desert town in which missions are played.

#include "content/places/desert/sites.h"

#include "content/places/desert/desert.h"
#include "content/places/markings.h"
#include "content/places/props.h"
#include "content/places/site.h"
#include "content/places/structures.h"

namespace desert {

using namespace props;

void dress_market_street(Site& site) {
    site.put(road({8, 90}), {0, 35});
    site.put(patch({4, 90}, sand.shaded(0.93f)), {{-6, 35}, {6, 35}});

    // The left flank: two terraces with an alley between them, from which the soldiers come.
    site.put(terrace({2, 1, 2, 3}, 10), {-18, 12, 90});
    site.put(terrace({1, 2, 2, 3}, 10), {-18, 46, 90});
    site.put(house({10, 6.4f, 8}, plaster), {-26, 29, 90});
    site.put(palm, {{-10.5f, 7}, {-11, 40}, {-10, 58}});
    site.put(jars, {{-11.5f, 2.5f, 20}, {-11.5f, 50, 80}});
    site.put(hand_cart, {-10, 15.5f, 10});
    site.put(stain(1.6f, sand.shaded(0.85f)), {{-4, 9}, {3, 44}});

    // The right flank: a row of stalls before the houses.
    site.put(terrace({1, 2, 1, 2}, 10), {19, 18, -90});
    site.put(terrace({2, 3, 2}, 10), {19, 50, -90});
    site.put(house({9, 3.2f, 9}, ochre), {26, 35.5f, -90});
    constexpr Color awnings[] = {saffron, teal, indigo, saffron, teal};
    const float stalls[] = {6, 16.5f, 29, 42, 56};
    for (int i = 0; i < 5; ++i) site.put(market_stall(awnings[i]), {10.5f, stalls[i], -90});
    site.put(grain_sacks, {{11, 23, -80}, {11.5f, 35.5f, -95}});
    site.put(crate_pile, {{10.5f, 1, 30}, {11, 61, 10}});

    // The raised square at the end, where the street runs on under the bridge.
    site.put(platform({16, 1.2f, 8}, ochre.shaded(0.9f)), {1, 64});
    site.put(ramp({4, 1.2f, 4}, ochre.shaded(0.9f)), {{-4.5f, 56, 0, 0}, {6.5f, 56, 0, 0}});
    // A parapet along its back, low enough for the square to look over it and high enough to hide the street beyond
    // from the street below.
    site.put(wall(7, 1, plaster), {{-4, 67.8f}, {6, 67.8f}});
    site.put(market_stall(indigo), {-4.5f, 65, 180});
    site.put(jars, {7.5f, 66});
    site.put(palm, {{-9, 66}, {11, 66}});

    // Beyond the square the street runs on between lower houses to the bridge.
    site.put(terrace({2, 1}, 9), {-17.5f, 76, 90});
    site.put(terrace({1, 2}, 9), {18, 76, -90});
    site.put(hand_cart, {-11, 70.5f, 160});
    site.put(crate_pile, {11, 70, 20});
    site.put(market_stall(teal), {11.5f, 81, -90});
    site.put(stain(1.8f, sand.shaded(0.85f)), {{-2, 74}, {5, 86}});

    // Behind the start, across the street.
    site.put(terrace({2, 1, 2}, 8), {-3, -14});
    site.put(lamp_post, {{-7.5f, 4, 90}, {-7.5f, 31, 90}});
    site.walkable({-17, 0});
    site.walkable({17, 98});
}

}  // namespace desert
