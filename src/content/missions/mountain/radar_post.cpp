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
    m.stop({-3.5f, 12}, Side::left, mountain::boulder);
    m.stop({3.5f, 24}, Side::right, mountain::snow_bank);
    m.stop({-2.5f, 36}, Side::left);
    m.stop({4, 48}, Side::right, mountain::boulder);
    m.stop({-1, 60}, Side::left, mountain::snow_bank);

    // Each sentry looks out over the valley beyond the ridge, a few steps ahead of a cover: one to take down.
    m.guard({-3, 16.4f, 180});
    m.guard({3.8f, 28.4f, 170}, soldier_template(Outfit::raider));
    m.guard({-2.2f, 40.4f, 190});
    m.guard({4.4f, 52.4f, 180}, soldier_template(Outfit::raider));
    m.guard({-1.4f, 64.4f, 175});
    m.guard({6, 74.5f, 200}, soldier_template(Outfit::heavy));
    // Two walk the woods across the track, in knife's reach of the covers they pass.
    m.patrol({-9, 31, 90}, {9, 33});
    m.patrol({9, 56, -90}, {-8, 57}, soldier_template(Outfit::raider));

    // Out on the flanks, well away from the covers, so that a patrol's wanderings seldom bring him onto the player.
    m.hideouts({{-9, 21}, {9.5f, 20}, {-8.5f, 33.5f}, {9, 37}, {-8, 51}, {9, 58}, {-8.5f, 67}, {9.5f, 71}});
    m.hideouts({{-4, 77}, {9, 76}});
    m.spawn_points({{-15, 20}, {15, 34}, {-15, 50}, {15, 64}, {0, 84}});

    m.flight({{26, 22, 86}, {14, 10, 40}, {6, 5, -6}}, {0, 2, 40});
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
