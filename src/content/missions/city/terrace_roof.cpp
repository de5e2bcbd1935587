/*
 * Plans mission 25, a boss mission on a terrace roof: where the player starts and stops, where
 * guards stand, walk and hide, and where reinforcements and two officers come from. `plan` does
 * all of this through calls on the `Mission` it is given, and the `Layout` at the end carries it
 * as a function pointer beside the mission's number and texts.
 */
#include "content/enemies/soldiers.h"
#include "content/missions/layout.h"
#include "content/missions/mission.h"
#include "content/missions/objectives/objectives.h"
#include "content/places/city/city.h"
#include "content/places/city/sites.h"
#include "content/places/props.h"

namespace {

void plan(Mission& m) {
    city::dress_terrace_roof(m);
    m.start({0, -3});
    // Behind the terrace's parapet, then down the stairs and round the atrium.
    m.stop({-7, 8.6f}, Side::left, no_cover);
    m.stop({-6, 22}, Side::left);
    m.stop({-8, 35}, Side::left);
    m.stop({5, 48}, Side::right);

    m.hideouts({{9, 20}, {-11, 18}, {-12, 31}, {6, 36}, {10, 40}, {-3, 44}, {-10, 50}});
    m.hideouts({{1, 55}, {12, 63}, {-13, 62}, {2, 67}});
    m.guard({-10, 30, 170});
    m.guard({9, 32, 190}, soldier_template(Outfit::raider));
    m.patrol({2, 44, 180}, {-9, 47});
    m.post({8, 58}, {}, props::sandbags);
    m.post({-6, 59}, soldier_template(Outfit::heavy), city::air_conditioner);
    m.guard({3, 66, 180});
    // Reinforcements come up from the huts and the flanks, and so do the two officers.
    m.waves(2);
    m.spawn_points({{20, 24}, {-21, 38}, {22, 55}, {-8, 66}, {9, 68}});
    // Two calls, one per officer; the layout's texts speak of two as well and must agree.
    m.boss("Major Kade");
    m.boss("Captain Voss");
    add_last_scene(m, m.world({0, 60}));

    m.flight({{-30, 26, 30}, {-14, 14, -14}}, {0, 3, 45});
}

}  // namespace

// Without `extern` a constant at namespace scope would be private to this file.
extern const Layout terrace_roof{
    .number = 25,
    .theme = 4,
    .objective = Objective::boss,
    .title = "The terrace roof",
    .kill_text = "Kill the two officers who hold the roof below the terrace",
    .find_text = "They come out of the far huts as their men fall",
    .plan = plan,
};
