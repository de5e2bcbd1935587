#include "content/enemies/soldiers.h"
#include "content/missions/layout.h"
#include "content/missions/mission.h"
#include "content/places/desert/roads.h"
#include "content/places/props.h"
#include "content/vehicles/van_mission.h"
#include "enemies/bombexplosion.h"
#include "enemies/vehicle.h"

namespace {

/// The vans wait on the bridge this long, which gives the player time to fight up the street to where he sees it.
constexpr float vans_leave_after = 50;

void plan(Mission& m) {
    desert::dress_bridge_road(m);
    const desert::RaisedRoad road = desert::bridge_road();
    const auto on_road = [&](float x, float z, float lift = 0) { return Site::origin + Vec3{x, road.top + lift, z}; };
    const float lane = road.z - 1.8f;

    // The span over the street, and the charge on its face, which the player sees from the street.
    add_span(m.layout(), on_road(0, road.z), 90, road.gap_to - road.gap_from, 9, 3);
    add_road_bomb(m.layout(), on_road(0, road.z - 4.75f, -0.55f), -axis::forward, true, on_road(-15, 44, 5));
    for (const Van& van : add_convoy(m.layout(), {on_road(-16, lane), on_road(-24.5f, lane), on_road(-33, lane)}, 90))
        van.drive.get<Vehicle>()->Timetostart = vans_leave_after;
    // Under the span, across the far bridge, and at the far gate.
    add_van_zone(m.layout(), "Vanfall", Site::origin + Vec3{0, 2.6f, road.z}, {12, 5, 9});
    add_van_zone(m.layout(), "Vanstay", on_road(14, road.z, 1.2f), {12, 2.4f, 9});
    add_van_zone(m.layout(), "Vanreached", on_road(30, road.z, 1.2f), {6, 2.4f, 9});

    m.start({-1, 0});
    m.stop({3.5f, 14}, Side::right);
    m.stop({-3.5f, 28}, Side::left);
    m.stop({3, 42}, Side::right);

    m.hideouts({{-6, 21}, {6.5f, 22}, {1.5f, 33}, {-7, 36}, {7, 37}, {-4, 49}, {7.5f, 47}, {0, 56}, {-6.5f, 60}});
    m.hideouts({{4.5f, 63}, {-2, 70}});
    m.guard({-5, 20, 160});
    m.patrol({5.5f, 23, 190}, {7.5f, 34});
    m.guard({-6.5f, 37.5f, 170}, soldier_template(Outfit::raider));
    m.guard({-3.5f, 50.5f, -30});
    m.post({6.5f, 52.2f}, soldier_template(Outfit::heavy), props::sandbags);
    m.guard({1, 71, 180});
    // Nobody comes to help them; the spawn points keep the course's rules.
    m.spawn_points({{-14, 30}, {15, 38}, {-12, 62}, {13, 64}, {0, 78}});

    m.flight({{-28, 20, 8}, {-12, 11, -6}}, {0, 5, 60});
}

}  // namespace

extern const Layout bridge_road{
    .number = 11,
    .theme = 2,
    .objective = Objective::vans,
    .title = "The bridge road",
    .kill_text = "Stop the vans",
    .find_text = "Blow the bridge before the marked van has crossed",
    .plan = plan,
};
