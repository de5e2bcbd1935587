#include "content/enemies/helicopter.h"
#include "content/enemies/soldiers.h"
#include "content/missions/layout.h"
#include "content/missions/mission.h"
#include "content/places/desert/sites.h"
#include "content/places/props.h"
#include "flow/leveltarget.h"

namespace {

void plan(Mission& m) {
    desert::dress_town_edge(m);
    m.start({-2, 0});
    m.stop({-6.5f, 13}, Side::left);
    m.stop({2, 25}, Side::right);
    // On the caravanserai's terrace, over the lot.
    m.stop({-5, 39.5f}, Side::left, props::sandbags);

    m.hideouts({{-9, 21}, {4, 20}, {-6, 29}, {8, 33, 20}, {-12, 32}, {14, 45, 30}, {5, 54}, {-7, 53}, {8, 58}});
    m.hideouts({{-14, 58}, {1, 60}, {16, 56, 20}});
    m.guard({-8, 20, 160});
    m.guard({5.5f, 21.5f, 200}, soldier_template(Outfit::raider));
    m.patrol({9, 35, 200}, {15, 43});
    m.guard({-6, 54.5f, -20});
    m.post({3, 61.5f}, {}, props::sandbags);
    m.post({13, 55.5f}, soldier_template(Outfit::heavy), props::sandbags);
    // Reinforcements come out of the houses on the left and from the depot ahead.
    m.waves(2);
    m.spawn_points({{-16, 17}, {-16, 38}, {-14, 61}, {4, 63.5f}});

    // Over the open lot, side on, its door towards the houses.
    m.controller().Helicopterenemy = add_helicopter(
        m.layout(), {.hover = {m.world({24, 42}, 9), m.world({21, 33}, 7), m.world({26, 51}, 10), m.world({22, 26}, 8)},
                     .exit = m.world({140, 70}, 45),
                     .heading = 180});
    m.flight({{32, 22, 2}, {14, 12, -8}}, {8, 5, 40});
}

}  // namespace

extern const Layout town_edge{
    .number = 20,
    .theme = 2,
    .objective = Objective::helicopter,
    .title = "The edge of town",
    .kill_text = "Hold the edge of town against the waves and the helicopter",
    .find_text = "It comes in over the open lot; its gunner sits in the door",
    .plan = plan,
};
