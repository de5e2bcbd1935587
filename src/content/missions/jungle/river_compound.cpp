#include "content/enemies/soldiers.h"
#include "content/missions/jungle/door_course.h"
#include "content/missions/layout.h"
#include "content/places/jungle/sites.h"
#include "content/places/props.h"

namespace {

void plan(Mission& m) {
    jungle::dress_river_compound(m);
    // Up the river, swinging from bank to bank, past the huts and on to the stockades upstream.
    jungle::fly_door_course(m, {{0, 0},
                                {2.5f, 13, Side::right},
                                {-3, 26, Side::left},
                                {1.5f, 39, Side::right},
                                {-2, 53, Side::left},
                                {2, 67, Side::right}});

    m.hideouts({{-9, 17, 20}, {8, 19, -20}, {-9.5f, 28}, {9.5f, 33, -10}, {-8, 44}, {7.5f, 41}});
    m.hideouts({{7, 52}, {-6.5f, 74}, {11, 66}, {-7, 80}, {6, 88}, {-6, 92}});
    m.guard({-8, 15, 170});
    m.guard({8, 17.5f, 200}, soldier_template(Outfit::raider));
    m.patrol({-7, 26, 180}, {-8, 34});
    m.guard({6.5f, 44, 150});
    // The stockades' men hold their posts behind the logs, and show only once the door is over the wall.
    m.post({-15, 59.5f}, soldier_template(Outfit::heavy), props::sandbags);
    m.post({-18.5f, 65}, soldier_template(Outfit::raider));
    m.post({-14, 67});
    m.post({16.5f, 75.5f}, soldier_template(Outfit::heavy), props::sandbags);
    m.post({19.5f, 79}, soldier_template(Outfit::raider));
    m.post({14.5f, 80});
    // Reinforcements run out of the huts and the forest on both banks.
    m.waves(2);
    m.spawn_points({{-16, 24}, {18, 28}, {-17, 42}, {18, 46}, {-15, 75}, {26, 64}, {15, 92}});

    m.flight({{-4, 26, -26}, {2, 16, -12}}, {0, 6, 44});
}

}  // namespace

extern const Layout river_compound{
    .number = 10,
    .theme = 5,
    .objective = Objective::assault,
    .title = "The river compound",
    .kill_text = "Fly up the river and clear the compound and its stockades from the door",
    .find_text = "More come out of the huts and the forest",
    .plan = plan,
};
