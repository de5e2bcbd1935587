#include "content/enemies/soldiers.h"
#include "content/missions/layout.h"
#include "content/missions/mission.h"
#include "content/places/mountain/mountain.h"
#include "content/places/mountain/sites.h"
#include "content/places/props.h"

namespace {

void plan(Mission& m) {
    mountain::dress_radar_post(m);
    m.start({0, 0}, mountain::boulder);
    m.stop({-5, 12}, Side::left, mountain::boulder);
    m.stop({-4.5f, 25}, Side::left, mountain::snow_bank);
    m.stop({5, 36}, Side::right);
    m.stop({6, 49}, Side::right, mountain::boulder);
    m.stop({-5, 60}, Side::left, mountain::snow_bank);
    m.stop({-6, 73}, Side::left);
    m.stop({-1.5f, 84}, Side::left, mountain::snow_bank);
    m.stop({4, 96}, Side::right, mountain::boulder);
    m.stop({-1, 108}, Side::left, mountain::snow_bank);

    // Each sentry looks out over the valley beyond the ridge, a few steps ahead of a cover: one to take down. The
    // crags hide each stretch of the track from the one below, so the post is taken a stretch at a time.
    m.guard({-7, 16.4f, 180});
    m.guard({-4.1f, 29.4f, 185}, soldier_template(Outfit::raider));
    m.guard({6.5f, 53.4f, 175}, soldier_template(Outfit::raider));
    m.guard({-4.5f, 64.4f, 180});
    m.guard({12, 70, 175});
    m.guard({-6.4f, 77.4f, 190}, soldier_template(Outfit::raider));
    m.guard({-1.2f, 88.4f, 190});
    m.guard({4.4f, 100.4f, 180}, soldier_template(Outfit::raider));
    m.guard({-1.4f, 112.4f, 175});
    m.guard({-5, 115, 200}, soldier_template(Outfit::heavy));
    // Out on the flanks, well away from the covers.
    m.hideouts({{9, 23}, {-10, 24}, {9, 33.5f}, {-9.5f, 37}, {10, 50}, {-7, 50}, {9.5f, 60}, {-7.5f, 58}});
    m.hideouts({{9, 72}, {-10, 72}, {-9, 86}, {9, 84}, {-8, 96}, {9, 100}, {-8.5f, 107}, {9.5f, 106}});
    m.hideouts({{-8, 116}, {-4, 121}, {1, 121}, {-10, 120}});
    m.spawn_points({{-15, 22}, {15, 34}, {-15, 52}, {15, 60}, {-15, 78}, {15, 90}, {-15, 102}, {15, 106}, {0, 122}});

    m.flight({{26, 24, 124}, {16, 12, 60}, {6, 5, -6}}, {0, 2, 56});
}

}  // namespace

extern const Layout radar_post{
    .number = 6,
    .theme = 3,
    .objective = Objective::silent,
    .title = "The radar post",
    .kill_text = "Take the sentries on the ridge down one by one, unseen",
    .find_text = "Hands, knives or a silencer: one loud shot raises the alarm",
    .plan = plan,
};
