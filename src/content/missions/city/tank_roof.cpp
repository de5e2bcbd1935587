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

    m.hideouts({{-8, 21}, {8, 24}, {-2, 35}, {-11, 40}, {10, 38}, {-5, 48}, {7, 50}});
    // The deck: its defenders stand 3 up, behind its rail.
    m.hideouts({{-3, 62.5f}, {3, 62.5f}, {-7, 63}, {6.5f, 63.5f}});
    m.guard({-7, 20, 160});
    m.guard({8.5f, 25.5f, 200}, soldier_template(Outfit::raider));
    m.patrol({-1, 36, 180}, {9, 37});
    m.post({-12, 45.2f});
    m.post({-3, 61.2f}, soldier_template(Outfit::raider), props::sandbags);
    m.post({4, 61.2f}, {}, props::sandbags);
    // Reinforcements and the colonel come out of the far stair hut or up onto the deck.
    m.waves(2);
    m.spawn_points({{-23, 18}, {-17, 49}, {0, 66}, {16, 44}, {22, 24}});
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
    .find_text = "He comes out once eight of his men have fallen",
    .plan = plan,
};
