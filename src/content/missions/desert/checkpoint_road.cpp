#include "content/enemies/soldiers.h"
#include "content/missions/layout.h"
#include "content/missions/mission.h"
#include "content/places/desert/roads.h"
#include "content/places/props.h"
#include "content/vehicles/van_mission.h"
#include "enemies/bombexplosion.h"
#include "enemies/vehicle.h"

namespace {

/// The vans wait in their gate this long, while the player clears the street from the cover short of the checkpoint.
/// His course ends there, with the bottles and the span just ahead of him: past them they would be at his back.
constexpr float vans_leave_after = 50;
constexpr float span_width = 9;

void plan(Mission& m) {
    desert::dress_checkpoint_road(m);
    const desert::Causeway way = desert::checkpoint_road();
    const auto on_road = [&](float across, float z, float lift = 0) {
        return Site::origin + Vec3{way.x + across, way.top + lift, z};
    };
    const float middle = (way.gap_near + way.gap_far) / 2;
    const Vec3 street_view = Site::origin + Vec3{-3, way.top + 4, middle + 16};

    // The span over the lane, with its charge on the face towards the street, and the checkpoint just this side of
    // it, whose gas bottles bring the boom down across the road.
    add_span(m.layout(), on_road(0, middle), 0, way.gap_far - way.gap_near, span_width, 3);
    add_road_bomb(m.layout(), on_road(-span_width / 2 - 0.25f, middle, -0.55f), -axis::right, true, street_view);
    Object& gate = add_boom_gate(m.layout(), on_road(-4.1f, way.checkpoint_z), 0, 8.2f);
    add_safe_bomb(m.layout(), on_road(-3.6f, way.checkpoint_z + 1.1f), gate, street_view + Vec3{0, 0, -6});
    // They keep to their right, which is the street's side.
    for (const Van& van : add_convoy(m.layout(), {on_road(-1.8f, 62), on_road(-1.8f, 70.5f), on_road(-1.8f, 79)}, 180))
        van.drive.get<Vehicle>()->Timetostart = vans_leave_after;
    // Under the span; on it, where the boom holds a van up; past the checkpoint; and at the near gate.
    add_van_zone(m.layout(), "Vanfall", Site::origin + Vec3{way.x, 1.6f, middle}, {span_width, 3.2f, 12});
    add_van_zone(m.layout(), "Vansafe", on_road(0, middle, 1.2f), {span_width, 2.4f, 12});
    add_van_zone(m.layout(), "Vanstay", on_road(0, 11.5f, 1.2f), {span_width, 2.4f, 7});
    add_van_zone(m.layout(), "Vanreached", on_road(0, way.to_z + 2, 1.2f), {span_width, 2.4f, 4});

    m.start({0, 0});
    m.stop({-3.5f, 14}, Side::right);

    m.hideouts({{-5.5f, 21}, {5, 23}, {-1.5f, 31}, {6, 36}, {-6.5f, 38}, {2, 45}, {-5, 50}, {6.5f, 53}});
    m.hideouts({{-3, 60}, {4.5f, 64}, {-6, 70}});
    m.guard({4.5f, 22, 180});
    m.patrol({-5.5f, 24, 160}, {-6, 37});
    m.guard({6, 37, 190}, soldier_template(Outfit::raider));
    m.post({-4.5f, 50.2f}, soldier_template(Outfit::heavy), props::sandbags);
    m.guard({5.5f, 58, -20});
    m.guard({-2, 68, 180}, soldier_template(Outfit::raider));
    m.spawn_points({{-13, 26}, {12, 32}, {-11.5f, 58}, {11, 66}, {0, 76}});

    m.flight({{-5, 18, 74}, {-3, 11, 24}, {-3, 4, -8}}, {14, 4, 50});
}

}  // namespace

extern const Layout checkpoint_road{
    .number = 18,
    .theme = 2,
    .objective = Objective::vans,
    .title = "The checkpoint",
    .kill_text = "Stop the vans",
    .find_text = "Drop the boom, then blow the span under the marked van",
    .plan = plan,
};
