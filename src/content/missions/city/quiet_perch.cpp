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

    // The roof below.
    m.guard({-12, 31, 30});
    m.patrol({-15, 54, 90}, {-5, 60});
    m.post({-10, 64.2f}, {}, city::brick_rim);
    m.guard({19.5f, 57, 200}, soldier_template(Outfit::heavy));
    m.hideouts({{-13, 36}, {-7, 52}, {-16, 58}, {-3, 66}, {-23, 68}, {-6, 71}, {-1, 74}, {-19, 72}});

    // The rest walk the strip behind the quarters, out of sight, and come round its left end one at a time, each some
    // ten seconds after the one before: out along the strip and back, the later ones further, the last slowly. Spaced
    // so, none comes upon the body of the one before (a body lies five seconds), which would raise the alarm where
    // the perch cannot see him.
    const Template slow = soldier_template(Outfit::heavy);
    m.patrol({-4, 85, -90}, {-8, 85});
    m.patrol({8, 85, -90}, {-8, 84});
    m.patrol({20, 85, -90}, {-8, 85.5f});
    m.patrol({-2, 84, 90}, {16, 84});
    m.patrol({-4, 85.5f, 90}, {22, 85.5f});
    m.patrol({-6, 84.5f, 90}, {28, 84.5f});
    m.patrol({0, 86, 90}, {28, 86}, slow);
    m.patrol({-13, 85, 90}, {28.5f, 85}, slow);
    m.patrol({-13, 83.5f, 90}, {28.5f, 83.5f}, slow);  // side by side with the one before, for the last round's spare
    m.spawn_points({{-3, 85}});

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
