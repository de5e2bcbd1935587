#include "content/enemies/soldiers.h"
#include "content/missions/jungle/door_course.h"
#include "content/missions/layout.h"
#include "content/places/jungle/sites.h"
#include "content/places/props.h"
#include "flow/instantiateplayers.h"

namespace {

void plan(Mission& m) {
    jungle::dress_river_crossing(m);
    // Over the camp and across the water, to hover over the far bank where the yard shows over its palisade.
    jungle::fly_door_course(
        m, {{0, 0}, {-3, 13, Side::left}, {3.5f, 25, Side::right}, {-2, 37, Side::left}, {1.5f, 49, Side::right}});

    m.hideouts({{-8.5f, 17, 20}, {8, 21, -20}, {-9, 28}, {9, 34, -10}, {-6, 36}, {6, 38}});
    m.hideouts({{-5, 52}, {7, 53}, {1, 58.5f}, {5.5f, 60.5f}, {-6, 62.5f}, {12.5f, 62}});
    m.guard({-7.5f, 14, 170});
    m.guard({8.5f, 19.5f, 200}, soldier_template(Outfit::raider));
    m.patrol({-7, 27, 180}, {-8.5f, 35});
    m.post({9, 31, -10}, soldier_template(Outfit::raider), props::sandbags);
    // His bodyguard holds the yard before his house, which the palisade hides until the door is over the water.
    m.post({-4.5f, 59}, soldier_template(Outfit::heavy), props::sandbags);
    m.post({10.5f, 59}, soldier_template(Outfit::raider));
    m.post({-1.5f, 62});
    m.post({9, 62.5f});
    m.post({-7, 60}, soldier_template(Outfit::raider));
    // He keeps to his house while his men fall and more come out of the huts, and then runs from cover to cover.
    m.spawn_points({{-17, 26}, {18, 27}, {17, 40}, {-3, 70}, {11, 70}});
    m.boss("Ramon Estrada");

    m.flight({{16, 27, 42}, {7, 19, 10}}, {0, 4, 52});
}

}  // namespace

extern const Layout river_crossing{
    .number = 15,
    .theme = 5,
    .objective = Objective::target,
    .title = "The river crossing",
    .kill_text = "Fly over the camp and kill its master in his yard across the river",
    .find_text = "He comes out of his house once his men are down, and runs from cover to cover",
    .plan = plan,
};
