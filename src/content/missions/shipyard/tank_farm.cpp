/*
 * Lays out the plant mission: three stops lead to the objective point by the tank, and
 * arm_plant_point gives that point its charge, its blast and a place to run to.
 */
#include "content/enemies/barrel.h"
#include "content/enemies/soldiers.h"
#include "content/missions/layout.h"
#include "content/missions/mission.h"
#include "content/missions/objectives/objectives.h"
#include "content/places/props.h"
#include "content/places/shipyard/sites.h"

namespace {

void plan(Mission& m) {
    shipyard::dress_tank_farm(m);
    m.start({0, 0});
    m.stop({-4, 14}, Side::left);
    m.stop({3, 27}, Side::right);
    m.stop({-3, 40}, Side::left);
    // At the foot of the nearest tank, in sight of the bridge.
    Object& charge = m.objective("Bombplace", {-6.5f, 50.4f}, Side::left, props::concrete_barrier);
    // The charge goes about 2.5 from the point, against the tank. The escape lies back at z 19,
    // some 35 from the blast, so the run leads past the stops at z 40 and 27 again. Moving the
    // target moves both bomb and blast.
    arm_plant_point(m, charge, m.world({-7.4f, 52.7f}), m.world({2, 19}, 1));

    m.hideouts({{-7, 22}, {6, 24}, {0, 33}, {-9, 36}, {8, 38}, {6, 48.5f}, {-1, 53}, {9, 52}, {-3, 64}, {5, 64}});
    m.guard({-6, 21, 170});
    m.guard({6.5f, 25.5f, 190}, soldier_template(Outfit::raider));
    m.patrol({0, 35, 180}, {7, 37});
    m.guard({5.5f, 50.5f, -20});
    m.post({-1, 61.2f}, {}, props::sandbags);
    m.post({4.5f, 61.2f}, soldier_template(Outfit::heavy), props::sandbags);
    m.spawn_points({{-16, 20}, {15, 33}, {-16, 44}, {16, 56}, {-2, 66}});

    for (Spot spot : {Spot{7.6f, 36.6f}, Spot{-0.2f, 56.2f}, Spot{-8.3f, 33.6f}})
        add_explosive_barrel(m.layout(), m.world(spot));
    m.flight({{-28, 20, 10}, {-14, 12, -7}}, {-4, 4, 52});
}

}  // namespace

extern const Layout tank_farm{
    .number = 21,
    .theme = 1,
    .objective = Objective::plant,
    .title = "The tank farm",
    .kill_text = "Plant a charge at the fuel tank, under fire from the pipe bridge",
    .find_text = "Then run before it blows",
    .plan = plan,
};
