#include "content/enemies/soldiers.h"
#include "content/missions/layout.h"
#include "content/missions/mission.h"
#include "content/places/props.h"
#include "content/places/shipyard/sites.h"

namespace {

void plan(Mission& m) {
    shipyard::dress_container_lanes(m);
    m.start({-1, 0});
    m.stop({3.5f, 13}, Side::right);
    m.stop({-3, 26}, Side::left);
    m.stop({2, 39}, Side::right);
    // Round the end of the stacks that close the lane, within sight of the dock.
    m.stop({6.5f, 53.5f}, Side::right);

    m.hideouts({{-6, 20}, {7, 23}, {2, 31}, {-6.5f, 35}, {6.5f, 36}, {-4, 46}, {7, 49}, {-0.5f, 54.5f}, {-8, 54.5f}});
    m.hideouts({{-1, 62.5f}, {3.2f, 63}, {6.5f, 65.5f}});
    m.guard({-4, 19, 150});
    m.guard({5, 24.5f, 200}, soldier_template(Outfit::raider));
    m.patrol({-1, 34, 180}, {5, 33});
    m.guard({8.5f, 37.5f, 60});
    m.guard({-2.2f, 48, -40});
    // The dock's own guards, whom the stacks hide from the lane: the player meets them once he is round.
    m.post({0.5f, 58, -35}, {}, props::sandbags);
    m.post({-6, 63, -30}, soldier_template(Outfit::raider), props::sandbags);
    m.post({0, 65.5f, -20}, {}, props::sandbags);
    m.post({-10, 62, -50}, soldier_template(Outfit::raider), props::sandbags);
    m.spawn_points({{-17, 30.5f}, {14.5f, 32}, {-16, 50}, {17, 51}, {-12, 62}, {12, 63}});
    m.boss("Sergeant Kade");
    m.flight({{34, 24, 8}, {17, 14, -6}}, {0, 2, 36});
}

}  // namespace

extern const Layout container_lanes{
    .number = 1,
    .theme = 1,
    .objective = Objective::assault,
    .title = "Container lanes",
    .kill_text = "Kill the soldiers who hold the lanes",
    .find_text = "Advance from cover to cover",
    .plan = plan,
};
