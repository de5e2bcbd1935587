#include "content/enemies/soldiers.h"
#include "content/missions/layout.h"
#include "content/missions/mission.h"
#include "content/missions/objectives/objectives.h"
#include "content/places/city/city.h"
#include "content/places/city/sites.h"
#include "content/places/props.h"
#include "player/disablecollider.h"

namespace {

void plan(Mission& m) {
    city::dress_relay_roof(m);
    m.start({0, 0}, props::sandbags);
    m.stop({-5, 14}, Side::left);
    m.stop({3, 26}, Side::right);
    m.stop({-2, 38}, Side::left);
    // Up the stairs, on the penthouse, and over it to the laptop on its case beside the unit that covers it.
    m.stop({-5, 52}, Side::left);
    Object& laptop = m.objective(objective_name::defuse, {-1, 68}, Side::right, city::air_conditioner);
    arm_defuse_point(m, laptop, m.world({0.8f, 69.6f}), 0, m.world({-20, 56}, 10), Device::laptop);

    m.hideouts({{-8, 21}, {8, 22}, {0, 30}, {-12, 33}, {10, 35}, {3, 45}});
    // On the penthouse, among the masts.
    m.hideouts({{-7, 58.5f}, {2, 58}, {10, 59}, {-9, 66}, {9, 66.5f}, {-5, 72.5f}});
    m.guard({-7, 20, 170});
    m.guard({7, 23.5f, 200}, soldier_template(Outfit::raider));
    m.patrol({1, 31, 180}, {-9, 34});
    m.post({8, 44}, {}, props::sandbags);
    m.post({-0.5f, 60.2f}, soldier_template(Outfit::heavy), props::sandbags);
    m.post({7, 61}, {}, props::sandbags);
    m.patrol({10, 71, 180}, {-7, 72});
    // Reinforcements come up the far stairs and out of the huts.
    m.waves(2);
    m.spawn_points({{-21, 29}, {20, 36}, {-12, 57}, {13, 67}, {-2, 74}});

    m.flight({{30, 24, 4}, {14, 13, -8}}, {-2, 4, 54});
}

}  // namespace

extern const Layout relay_roof{
    .number = 16,
    .theme = 4,
    .objective = Objective::defuse,
    .title = "The relay roof",
    .kill_text = "Defuse the bomb at the penthouse laptop before the countdown ends",
    .find_text = "Climb the stairs to the penthouse among the masts",
    .plan = plan,
};
