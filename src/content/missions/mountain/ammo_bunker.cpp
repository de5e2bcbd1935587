/*
 * Describes one planting mission as a constant record whose plan dresses a yard and places covers,
 * enemies and spawn points in it. The course climbs along +z to a last cover that is also the
 * objective.
 */
#include "content/enemies/soldiers.h"
#include "content/missions/layout.h"
#include "content/missions/mission.h"
#include "content/missions/objectives/objectives.h"
#include "content/places/mountain/mountain.h"
#include "content/places/mountain/sites.h"
#include "content/places/props.h"
#include "player/disablecollider.h"

namespace {

void plan(Mission& m) {
    mountain::dress_bunker_yard(m);
    m.start({0, 0}, mountain::snow_bank);
    m.stop({4, 13}, Side::right, mountain::boulder);
    m.stop({-3.5f, 26}, Side::left);
    m.stop({3, 39}, Side::right, mountain::snow_bank);
    // Before the bunker's doors; the run back goes down the yard, well out of the blast.
    Object& charge = m.objective(objective_name::plant, {-1.5f, 51}, Side::left, props::sandbags);
    // The first point is 3.6 beyond the cover, the second 30.6 back along z from the first.
    arm_plant_point(m, charge, m.world({-1.5f, 54.6f}), m.world({4, 24}, 1));

    m.hideouts({{-7, 22}, {7, 24.5f}, {0, 31}, {-9, 36}, {8.5f, 35}, {-6.5f, 47}, {7, 48}, {2.5f, 45}});
    // On the bank over the doors, the yard's high ground.
    m.hideouts({{-8, 58.5f}, {0, 59}, {9, 58.5f}});
    m.guard({-5.5f, 21, 10});
    m.guard({6.5f, 23.5f, -15}, soldier_template(Outfit::raider));
    m.patrol({0, 33, 0}, {-7, 35});
    m.guard({5, 49.5f, -20}, soldier_template(Outfit::heavy));
    m.post({-5, 60.5f}, soldier_template(Outfit::raider), props::sandbags);
    m.post({5, 60.5f}, {}, props::sandbags);
    // The point at z = 73 serves the last cover at z = 51, as the others end at z = 49, behind it.
    m.spawn_points({{-16, 24}, {17, 31}, {-16, 44}, {17, 49}, {0, 73}});

    m.flight({{-17, 8, 42}, {-13, 6.5f, 18}, {-5, 3.5f, -6}}, {0, 2, 55});
}

}  // namespace

// A const at namespace scope is local to its file by default; `extern` lets other files refer to
// this record.
extern const Layout ammo_bunker{
    .number = 7,
    .theme = 3,
    .objective = Objective::plant,
    .title = "The ammunition bunker",
    .kill_text = "Fight up the yard to the bunker's steel doors",
    .find_text = "Plant a charge on them, then run before it blows",
    .plan = plan,
};
