#include "content/enemies/barrel.h"
#include "content/enemies/soldiers.h"
#include "content/missions/layout.h"
#include "content/missions/mission.h"
#include "content/places/desert/sites.h"
#include "content/places/props.h"

namespace {

void plan(Mission& m) {
    desert::dress_market_street(m);
    m.start({-1, 0});
    m.stop({3.5f, 13}, Side::right);
    m.stop({-3, 26}, Side::left);
    m.stop({2, 39}, Side::right);
    m.stop({1, 51}, Side::left);
    // Up on the raised square, from which the street beyond it is seen.
    m.stop({1, 64}, Side::right);

    m.hideouts({{-6, 20}, {6.5f, 23}, {2, 31}, {-6.5f, 35}, {6.5f, 36}, {-4, 46}, {7, 49}, {-8, 53}});
    m.hideouts({{-1, 72.5f}, {1.5f, 79.5f}, {-10, 74.5f}, {10, 75.5f}});
    m.guard({-5, 19, 150});
    m.guard({6, 24.5f, 200}, soldier_template(Outfit::raider));
    m.patrol({1, 33, 180}, {-5, 36});
    m.guard({-3, 47, -40});
    m.guard({7.5f, 48, 30});
    m.post({7.5f, 63.2f}, soldier_template(Outfit::heavy), props::sandbags);
    // Beyond the square, below the bridge: the square's wall and stall hide them from the street, so they are met
    // only from the square, once the street is quiet.
    m.post({-5, 75}, {}, props::sandbags);
    m.post({5, 76.5f}, soldier_template(Outfit::raider), props::sandbags);
    m.post({-8.5f, 80, 10}, soldier_template(Outfit::heavy), props::sandbags);
    m.post({8, 80.5f, -10}, {}, props::sandbags);
    // Reinforcements come down the alleys between the terraces and from behind the square.
    m.waves(2);
    m.spawn_points({{-16, 29}, {15, 35.5f}, {-16, 62}, {15, 62}, {-14, 66}, {15, 66.5f}, {0, 97}});

    // Each beside a hideout, so that one shot breaks the cover it gives.
    for (Spot spot : {Spot{-7.7f, 21.5f}, Spot{7.9f, 37.4f}, Spot{-9.7f, 54.3f}})
        add_explosive_barrel(m.layout(), m.world(spot));
    m.flight({{30, 22, 6}, {15, 13, -6}}, {0, 2, 36});
}

}  // namespace

extern const Layout market_street{
    .number = 3,
    .theme = 2,
    .objective = Objective::assault,
    .title = "The market street",
    .kill_text = "Fight up the market street against the waves, then over the square",
    .find_text = "Shoot the red barrels beside them",
    .plan = plan,
};
