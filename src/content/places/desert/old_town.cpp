// The parts of the desert town away from the main street.
// Each turns the town round it, so that the street and its bridge lie off to one side or behind.

#include "content/places/desert/desert.h"
#include "content/places/desert/landmarks.h"
#include "content/places/desert/sites.h"
#include "content/places/markings.h"
#include "content/places/props.h"
#include "content/places/site.h"
#include "content/places/structures.h"

namespace desert {

using namespace props;

void dress_mosque_square(Site& site) {
    site.surroundings({0, 35, 90});
    // The perch, among the roofs at the square's near end.
    site.put(house({12, 6.4f, 9}, whitewash), {0, -4.5f});
    site.put(terrace({1, 2}, 9), {-13.1f, -4.5f});
    site.put(terrace({2, 1}, 9), {13.1f, -4.5f});
    site.put(patch({36, 8}, sand.shaded(0.9f)), {0, 4});

    site.put(patch({34, 50}, sand.shaded(0.94f)), {0, 37});
    site.put(stain(1.8f, sand.shaded(0.84f)), {{-6, 20}, {7, 47}, {-3, 58}});
    site.put(well, {0, 32});
    site.put(palm, {{-9, 16}, {10, 18}, {-14, 52}});
    site.put(jars, {{2.5f, 30, 40}, {-15, 12, 90}});

    // The left flank: a storehouse whose flat roof looks over the square, then houses.
    site.put(house({16, 3.2f, 10}, clay), {-23, 30, 90});
    site.put(terrace({2, 3, 2}, 9), {-23.5f, 56, 90});
    site.put(terrace({3, 2}, 9), {-23.5f, 11, 90});
    site.put(hand_cart, {{-16, 41, 170}});

    // The right flank: a cafe's arcade with stalls before it.
    site.put(arcade(6, 3.8f, plaster), {21, 33, -90});
    site.put(terrace({2, 2, 3, 2}, 9), {28.5f, 35, -90});
    site.put(market_stall(saffron), {15, 24, -90});
    site.put(market_stall(teal), {15.5f, 38, -90});
    site.put(grain_sacks, {15, 49, -95});
    site.put(crate_pile, {{16, 13}, {13, 57, 20}});

    // The far end: the mosque behind a low wall, its minaret over everything.
    site.put(domed_hall({16, 7, 11}, whitewash), {0, 74, 180});
    site.put(minaret, {12, 71});
    // Its forecourt's wall hides whoever waits inside from the roofs.
    site.put(wall(11, 3.2f, plaster), {{-7.5f, 61}, {9.5f, 61}});
    site.put(wall(7.5f, 3.2f, plaster), {{-13, 64.9f, 90}, {15, 64.9f, 90}});
    site.put(terrace({2, 1}, 9), {-16, 75});
    site.put(terrace({1, 2}, 9), {20, 78});
    site.put(lamp_post, {{-11, 26, 90}, {11, 45, -90}});
    site.walkable({-20, 0});
    site.walkable({18, 66});
}

void dress_courtyard(Site& site) {
    site.surroundings({0, 35, 180});
    // The lane in, between blind walls of houses.
    site.put(terrace({2, 2, 1}, 9), {-11.5f, 2, 90});
    site.put(terrace({1, 2, 2}, 9), {11.5f, 2, -90});
    site.put(patch({12, 24}, sand.shaded(0.9f)), {0, 4});
    site.put(jars, {{-5.5f, -4, 30}, {6, 1, 200}});
    site.put(hand_cart, {5.5f, -6, 20});
    // The street outside, where the way in begins.
    site.put(palm, {{-9.5f, -12}, {9.5f, -28}});
    site.put(market_stall(saffron), {9, -19, -90});
    site.put(jars, {-8, -22, 120});
    site.put(lamp_post, {-6.5f, -10, 90});

    // The gateway into the courtyard, off to the left, so that the lane sees little of what is inside.
    site.put(wall(9, 2.8f, plaster), {-11, 17});
    site.put(wall(15, 2.8f, plaster), {8.5f, 17});
    for (float x : {-6.4f, 0.9f}) site.put(dais({0.9f, 3.4f, 0.9f}, whitewash), {x, 17});

    // The courtyard: arcades down both sides, a fountain in the middle and a palm at each corner.
    site.put(patch({30, 42}, rgb(0xe2cfa8)), {0, 38});
    site.put(line(42, clay, 0.5f), {{-8, 38}, {8, 38}});
    site.put(arcade(6, 3.6f, whitewash), {-17, 38, 90});
    site.put(arcade(6, 3.6f, plaster), {17, 38, -90});
    site.put(house({10, 6.4f, 22}, ochre), {-24, 38});
    site.put(house({10, 3.2f, 22}, plaster), {24, 38});
    site.put(fountain, {1, 33});
    site.put(palm, {{-12, 21}, {12, 21}, {-13, 56}, {13, 56}});
    site.put(jars, {{-13, 27, 80}, {13.5f, 46, 200}});

    // The far side: the household's terrace, and the dais where the hostage kneels.
    site.put(dais({12, 1.2f, 5}, ochre), {-8, 58.5f});
    site.put(ramp({4, 1.2f, 3.5f}, ochre.shaded(0.95f)), {-8, 52.5f});
    site.put(dais({3, 0.5f, 2.4f}, clay), {4.6f, 52.6f});
    site.put(terrace({2, 3, 2}, 10), {0, 66.5f, 180});
    site.put(market_stall(indigo), {9, 60, 180});
    site.put(lamp_post, {{-6, 14, 180}, {6, 14, 180}});
    site.walkable({-16, -4});
    site.walkable({16, 62});
}

void dress_town_edge(Site& site) {
    site.surroundings({0, 35, -90});
    // The left flank: the last houses, a palm grove between them, and the terrace of a caravanserai.
    site.put(terrace({2, 1, 2}, 9), {-21, 8, 90});
    site.put(terrace({1, 3, 2}, 9), {-22, 50, 90});
    site.put(palm, {{-13, 22}, {-16, 26}, {-12, 31}, {-17, 33}});
    site.put(dais({14, 2.4f, 10}, clay), {-6, 42});
    site.put(ramp({4, 2.4f, 7}, clay.shaded(0.95f)), {-1, 30});
    site.put(wall(10, 1.2f, ochre), {-12.8f, 42, 90});
    site.put(market_stall(teal), {-10, 45.2f, 180});
    site.put(jars, {{-11, 38.5f, 60}, {-12, 46.5f, 10}});

    // The lot that opens to the desert on the right, with what the convoys left behind.
    site.put(patch({30, 70}, sand.shaded(0.9f)), {20, 34});
    site.put(stain(2.2f, rgb(0x6b5a48)), {{16, 18}, {25, 44}, {12, 56}});
    site.put(lorry(ochre, rgb(0x8a8a6a)), {{19, 11, 35}, {27, 60, -60}});
    site.put(mud_wall, {{9, 30, 80}, {11, 52, 100}, {20, 66, 10}});
    site.put(crate_pile, {{12, 38}, {22, 23, 30}});
    site.put(tyre_stack, {{30, 30, 20}, {8.5f, 62, 60}});

    // Ahead: a fuel depot's low sheds, where the road out of town starts.
    site.put(house({14, 3.2f, 7}, whitewash), {-5, 68});
    site.put(house({8, 3.2f, 7}, ochre), {9, 70});
    site.put(drum_group, {{3, 63}, {-13, 62}});
    site.put(palm, {{15, 64}, {-15, 70}});
    site.put(lamp_post, {{7, 5, 0}, {10, 44, -90}});
    site.walkable({-16, -4});
    site.walkable({30, 66});
}

}  // namespace desert
