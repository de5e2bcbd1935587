#include "content/enemies/soldiers.h"
#include "content/missions/jungle/door_course.h"
#include "content/missions/layout.h"
#include "content/places/jungle/sites.h"
#include "content/places/props.h"

namespace {

void plan(Mission& m) {
    jungle::dress_river_compound(m);
    // Up the river, swinging from bank to bank.
    jungle::fly_door_course(m, {{0, 0}, {2.5f, 13, Side::right}, {-3, 26, Side::left}, {1.5f, 39, Side::right}});

    m.hideouts({{-9, 17, 20}, {8, 19, -20}, {-9.5f, 28}, {9.5f, 33, -10}, {-8, 44}, {7.5f, 41}});
    m.hideouts({{-8.5f, 58}, {7, 52}, {-6.5f, 66}, {5, 68}});
    m.guard({-8, 15, 170});
    m.guard({8, 17.5f, 200}, soldier_template(Outfit::raider));
    m.patrol({-7, 26, 180}, {-8, 34});
    m.post({10, 56}, soldier_template(Outfit::raider), props::sandbags);
    m.guard({6.5f, 44, 150});
    m.post({-7, 54.5f}, soldier_template(Outfit::heavy));
    // Reinforcements run out of the huts and the forest on both banks.
    m.waves(2);
    m.spawn_points({{-16, 24}, {18, 28}, {-17, 42}, {18, 46}, {-12, 62}, {13, 64}});

    m.flight({{-6, 22, -30}, {2, 14, -12}}, {0, 6, 40});
}

}  // namespace

extern const Layout river_compound{
    .number = 10,
    .theme = 5,
    .objective = Objective::assault,
    .title = "The river compound",
    .kill_text = "Fly up the river and clear the compound from the door",
    .find_text = "More come out of the huts and the forest",
    .plan = plan,
};
