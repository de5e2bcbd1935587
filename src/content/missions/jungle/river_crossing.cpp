#include "content/enemies/soldiers.h"
#include "content/missions/jungle/door_course.h"
#include "content/missions/layout.h"
#include "content/places/jungle/sites.h"
#include "content/places/props.h"
#include "flow/instantiateplayers.h"

namespace {

void plan(Mission& m) {
    jungle::dress_river_crossing(m);
    // Over the camp to the water's edge, where the far bank lies open below the door.
    jungle::fly_door_course(m, {{0, 0}, {-3, 13, Side::left}, {3.5f, 25, Side::right}, {-2, 37, Side::left}});

    m.hideouts({{-8.5f, 17, 20}, {8, 21, -20}, {-9, 28}, {9, 34, -10}, {-6, 36}, {6, 38}});
    m.hideouts({{-7, 52}, {6, 54}, {-3, 58}, {11.5f, 64}, {-9, 63}, {-4.5f, 66}});
    m.guard({-7.5f, 14, 170});
    m.guard({8.5f, 19.5f, 200}, soldier_template(Outfit::raider));
    m.patrol({-7, 27, 180}, {-8.5f, 35});
    m.post({9, 31, -10}, soldier_template(Outfit::raider), props::sandbags);
    m.guard({7, 52, 170});
    m.post({-8, 56}, soldier_template(Outfit::heavy), props::sandbags);
    // He keeps to his house across the river while his men fall and more come out of the huts, and then runs from
    // cover to cover.
    m.spawn_points({{-17, 26}, {18, 27}, {-15, 58}, {17, 60}});
    m.boss("Ramon Estrada");

    m.flight({{16, 27, 42}, {7, 19, 10}}, {0, 4, 52});
}

}  // namespace

extern const Layout river_crossing{
    .number = 15,
    .theme = 5,
    .objective = Objective::target,
    .title = "The river crossing",
    .kill_text = "Fly over the camp and kill its master in his house across the river",
    .find_text = "He comes out of his house once his men are down, and runs from cover to cover",
    .plan = plan,
};
