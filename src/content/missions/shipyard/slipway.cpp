/*
 * Lays out the sniper mission, in which the player fights from a single place while guards,
 * patrols and later waves hold the hull ahead of him.
 */
#include "content/enemies/soldiers.h"
#include "content/missions/layout.h"
#include "content/missions/mission.h"
#include "content/places/props.h"
#include "content/places/shipyard/sites.h"

namespace {

void plan(Mission& m) {
    shipyard::dress_slipway(m);
    // No stop follows, so the start needs cover of its own. Every enemy position below lies at z
    // 33 or beyond.
    m.start({0, 0.2f}, props::sandbags);

    m.hideouts({{-6, 33}, {4, 35}, {-11, 39}, {-1, 41}, {6, 45}, {-5, 52}, {2, 50}, {8, 52}});
    m.guard({-3.5f, 35, 120});
    m.guard({6.5f, 37.5f, -50}, soldier_template(Outfit::raider));
    m.patrol({-8, 43, 90}, {3, 46});
    m.patrol({5, 53, 180}, {-4, 55});
    m.post({3, 57.8f}, {}, props::sandbags);
    m.post({-15, 45.2f}, soldier_template(Outfit::raider), props::sandbags);
    // Help comes six at a time, once the six before are down, so that the yard falls quiet between them.
    m.waves(6);
    m.spawn_points({{-11, 63.5f}, {-15, 50}, {-18, 37}});
    m.flight({{-30, 22, 12}, {-14, 14, -6}}, {3, 3, 44});
}

}  // namespace

// A const at namespace scope is private to its file unless it is declared extern.
extern const Layout slipway{
    .number = 2,
    .theme = 1,
    .objective = Objective::sniper,
    .title = "The slipway",
    .kill_text = "Pick off the guards of the new hull",
    .find_text = "Check the decks and the cabin roof",
    .plan = plan,
};
