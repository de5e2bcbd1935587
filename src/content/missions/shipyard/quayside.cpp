#include "content/enemies/barrel.h"
#include "content/enemies/helicopter.h"
#include "content/enemies/soldiers.h"
#include "content/missions/layout.h"
#include "content/missions/mission.h"
#include "content/places/props.h"
#include "content/places/shipyard/sites.h"
#include "flow/leveltarget.h"

namespace {

void plan(Mission& m) {
    shipyard::dress_quayside(m);
    m.start({0, 0});
    m.stop({5, 13}, Side::right);
    m.stop({-2, 26}, Side::left);
    m.stop({4, 39}, Side::right);
    // Out on the quay's edge, past the stacks that hide its far end from the road.
    m.stop({16.5f, 53}, Side::left);

    m.hideouts({{-6, 20}, {7, 23}, {1, 31}, {-7, 34}, {9, 35}, {-4, 46}, {5.5f, 49.5f}, {0.5f, 52.5f}, {-5.5f, 55.5f}});
    m.hideouts({{16.5f, 67}, {11, 69.5f}, {13.5f, 73}});
    m.guard({-5, 19, 160});
    m.guard({7, 24.5f, 200}, soldier_template(Outfit::raider));
    m.patrol({0, 33, 180}, {-6, 36});
    m.guard({-3.5f, 47.5f, -30});
    m.post({0, 57.6f}, {}, props::sandbags);
    m.post({5, 57.6f}, soldier_template(Outfit::raider), props::sandbags);
    // The far end's guards, behind the stacks: only the quay's edge sees them.
    m.post({13, 59, -25}, {}, props::sandbags);
    m.post({14.5f, 62, -10}, soldier_template(Outfit::raider), props::sandbags);
    m.spawn_points({{-16, 22}, {-15, 40}, {-6, 62}, {12, 60}});

    for (Spot spot : {Spot{-6.5f, 18.2f}, Spot{8.2f, 45.6f}}) add_explosive_barrel(m.layout(), m.world(spot));
    // Over the water off the quay's edge, side on, with its door towards the quay: abeam of the last cover point, since
    // from far ahead of it the cockpit would hide the gunner.
    m.controller().Helicopterenemy = add_helicopter(
        m.layout(), {.hover = {m.world({24, 56}, 8), m.world({23, 60}, 7), m.world({25, 54}, 9), m.world({24, 64}, 8)},
                     .exit = m.world({130, 95}, 45),
                     .heading = 180});
    m.flight({{30, 20, 4}, {15, 12, -7}}, {8, 6, 38});
}

}  // namespace

extern const Layout quayside{
    .number = 8,
    .theme = 1,
    .objective = Objective::helicopter,
    .title = "The quayside",
    .kill_text = "Clear the quay and bring down the helicopter's gunner",
    .find_text = "It comes in over the water",
    .plan = plan,
};
