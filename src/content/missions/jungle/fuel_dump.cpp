#include "content/enemies/barrel.h"
#include "content/enemies/soldiers.h"
#include "content/missions/jungle/door_course.h"
#include "content/missions/layout.h"
#include "content/places/jungle/sites.h"
#include "content/places/props.h"

namespace {

void plan(Mission& m) {
    jungle::dress_fuel_dump(m);
    // Up the bank, with the river on the left and the drums below the door, and on to the tanker's yard.
    jungle::fly_door_course(
        m, {{2, 0}, {6, 13, Side::right}, {-2, 25, Side::left}, {4.5f, 38, Side::right}, {0.5f, 52, Side::left}});

    m.hideouts({{-3.5f, 16, 20}, {7, 18, -20}, {-2.5f, 29}, {7.5f, 30, -10}, {1, 40}, {8, 45}});
    m.hideouts({{-3, 49}, {5.5f, 55}, {3, 68.5f}, {-2.5f, 73.5f}, {13, 73.5f}});
    m.guard({-3, 14, 170});
    m.guard({7, 16, 200}, soldier_template(Outfit::raider));
    m.patrol({-2, 27, 180}, {-3.5f, 33});
    m.post({8, 40}, soldier_template(Outfit::raider), props::sandbags);
    m.guard({5, 47, 150});
    // The yard's guards hold their posts round the tanker, behind logs that hide them until the door is close.
    m.post({-1.5f, 68}, soldier_template(Outfit::heavy), props::sandbags);
    m.post({11.5f, 68}, soldier_template(Outfit::raider));
    m.post({5.5f, 70.5f}, soldier_template(Outfit::raider));
    m.post({0, 72});
    m.post({10.5f, 72});
    // Reinforcements come down the track and from the forest behind the stores.
    m.waves(2);
    m.spawn_points({{18, 26}, {18, 42}, {20, 56}, {5, 79}, {-6, 78}});

    // Each beside a hideout, so that one shot from the door takes the men there with it.
    for (Spot spot : {Spot{-4.8f, 17.2f}, Spot{8.6f, 31}, Spot{2.3f, 41.2f}, Spot{6.8f, 56.3f}, Spot{-3.2f, 69.8f},
                      Spot{12.8f, 70}, Spot{1.8f, 73.5f}})
        add_explosive_barrel(m.layout(), m.world(spot));

    m.flight({{-13, 22, 12}, {-1, 14, -8}}, {2, 3, 40});
}

}  // namespace

extern const Layout fuel_dump{
    .number = 22,
    .theme = 5,
    .objective = Objective::barrels,
    .title = "The fuel dump",
    .kill_text = "Fly up the river bank and set the fuel dump alight from the door",
    .find_text = "Red barrels stand by the men's cover: one shot takes them all",
    .plan = plan,
};
