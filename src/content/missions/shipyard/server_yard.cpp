/*
 * Lays out the defuse mission: three stops on alternating sides lead up the yard to the objective
 * point, which arm_defuse_point then ties to a server rack with its bomb, blast and finale.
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
    shipyard::dress_server_yard(m);
    m.start({0, 0}, props::sandbags);
    m.stop({5, 13}, Side::right);
    m.stop({-4, 26}, Side::left);
    m.stop({3, 40}, Side::right);
    // The rack is his cover.
    Object& server = m.objective("Bombdiffuse", {0.6f, 55.3f}, Side::right, no_cover);
    // The rack stands 2.2 beyond the point (57.5 - 55.3) and faces back at the player. The blast
    // camera is 7 up and 19.5 short of the rack. With no device named, the server is used.
    arm_defuse_point(m, server, m.world({0, 57.5f}), 180, m.world({16, 38}, 7));

    m.hideouts(
        {{-6, 20}, {7, 22}, {1, 31}, {-7, 34}, {8, 36}, {-3, 47}, {4.5f, 46}, {-7.5f, 55}, {8, 56.5f}, {-4, 51.5f}});
    m.guard({-5, 19.5f, 170});
    m.guard({7.5f, 23.5f, 200});
    m.patrol({-1, 33, 180}, {6, 35}, soldier_template(Outfit::raider));
    m.guard({-2.5f, 48.5f, 10});
    m.post({-9, 46.2f}, {}, props::sandbags);
    m.post({9, 47.2f}, soldier_template(Outfit::raider), props::sandbags);
    m.spawn_points({{-16, 18}, {16, 38}, {-16, 40}, {-10, 63}, {11, 64}});

    // Each barrel stands within 1.6 of a hideout, (-8.2, 33.4) by (-7, 34) and (5.8, 45.2) by
    // (4.5, 46), so move the pairs together.
    for (Spot spot : {Spot{-8.2f, 33.4f}, Spot{5.8f, 45.2f}}) add_explosive_barrel(m.layout(), m.world(spot));
    m.flight({{30, 22, 8}, {14, 13, -6}}, {0, 3, 50});
}

}  // namespace

extern const Layout server_yard{
    .number = 23,
    .theme = 1,
    .objective = Objective::defuse,
    .title = "The server stand",
    .kill_text = "Reach the server and defuse the bomb before the countdown ends",
    .find_text = "It stands under the roof at the end of the yard",
    .plan = plan,
};
