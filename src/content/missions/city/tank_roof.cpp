#include "content/enemies/soldiers.h"
#include "content/missions/layout.h"
#include "content/missions/mission.h"
#include "content/places/city/sites.h"
#include "content/places/props.h"

namespace {

void plan(Mission& m) {
    city::dress_tank_roof(m);
    m.start({0, 0});
    m.stop({5, 13}, Side::right);
    m.stop({-5, 27}, Side::left);
    m.stop({4, 41}, Side::right);
    // Beside the deck's right end, from where the back roof opens up and the deck itself is behind.
    m.stop({17, 62}, Side::left);

    m.hideouts({{-8, 21}, {8, 24}, {-2, 35}, {-11, 40}, {10, 38}, {-5, 48}, {7, 50}});
    // The deck: its defenders stand 3 up, behind its rail.
    m.hideouts({{-3, 62.5f}, {3, 62.5f}, {-7, 63}, {6.5f, 63.5f}});
    m.hideouts({{6, 83}, {14, 85}, {16, 79}, {9, 88}});
    m.guard({-7, 20, 160});
    m.guard({8.5f, 25.5f, 200}, soldier_template(Outfit::raider));
    m.patrol({-1, 36, 180}, {9, 37});
    m.post({-12, 45.2f});
    m.post({-3, 61.2f}, soldier_template(Outfit::raider), props::sandbags);
    m.post({4, 61.2f}, {}, props::sandbags);
    // The back roof's guards, whom the deck hides from the lanes: the player meets them once he is past its end.
    m.post({10, 75, -20}, {}, props::sandbags);
    m.post({8, 80, -15}, soldier_template(Outfit::raider), props::sandbags);
    m.post({10, 84, -25}, {}, props::sandbags);
    // Reinforcements come one at a time, out of the stair huts or up onto the deck; the colonel, once the back roof's
    // fight has begun, up onto the deck or out of his own hut behind it.
    m.waves(1);
    m.spawn_points({{-23, 18}, {-17, 49}, {0, 66}, {16, 44}, {22, 24}, {-8, 82.5f}});
    m.boss("Colonel Strand");

    m.flight({{-34, 26, 2}, {-16, 13, -8}}, {0, 3, 52});
}

}  // namespace

extern const Layout tank_roof{
    .number = 13,
    .theme = 4,
    .objective = Objective::boss,
    .title = "The tank roof",
    .kill_text = "Kill the colonel who holds the roof",
    .find_text = "He comes out once most of his men have fallen",
    .plan = plan,
};
