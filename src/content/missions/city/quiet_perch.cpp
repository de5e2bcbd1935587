#include "content/enemies/soldiers.h"
#include "content/missions/layout.h"
#include "content/missions/mission.h"
#include "content/places/city/city.h"
#include "content/places/city/sites.h"
#include "content/places/props.h"

namespace {

void plan(Mission& m) {
    city::dress_perch_roof(m);
    m.start({0, 0}, props::sandbags);
    // From the perch the whole roof is in reach, out to its far parapet.
    m.reach = 80;

    // The deck is as high as the perch: its sentry walks a line that points at it, and sees a player who has risen
    // once he is within 20. Everyone below looks level, under the perch.
    m.patrol({7.4f, 40, 0}, {2.5f, 14}, soldier_template(Outfit::raider));
    m.hideouts({{6.6f, 36.5f}, {5.6f, 31}});
    m.guard({5, 41, 170});

    m.guard({-12, 31, 30});
    m.guard({-17, 41, 10}, soldier_template(Outfit::raider));
    m.guard({-4, 47, 160}, soldier_template(Outfit::raider));
    m.patrol({-15, 54, 90}, {-5, 60});
    m.post({-10, 64.2f}, {}, city::brick_rim);
    m.guard({19.5f, 57, 200}, soldier_template(Outfit::heavy));
    m.patrol({12, 70, -90}, {0, 72});
    m.guard({-1, 74, 180});

    m.hideouts({{-13, 36}, {-7, 52}, {-16, 58}, {-3, 66}, {19, 62}, {18, 50}, {-4, 79}, {-9, 76}});
    m.spawn_points({{-23, 74}, {21, 74}, {0, 82}});

    m.flight({{-30, 24, 72}, {-18, 13, 22}, {-6, 8, -8}}, {0, 3, 42});
}

}  // namespace

extern const Layout quiet_perch{
    .number = 19,
    .theme = 4,
    .objective = Objective::silent,
    .title = "The quiet perch",
    .kill_text = "Pick off the guards below, unheard and unseen",
    .find_text = "A silenced rifle; the deck's sentry looks out",
    .plan = plan,
};
