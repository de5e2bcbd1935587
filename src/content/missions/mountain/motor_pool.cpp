#include "content/enemies/hostage.h"
#include "content/enemies/soldiers.h"
#include "content/missions/layout.h"
#include "content/missions/mission.h"
#include "content/places/mountain/sites.h"
#include "content/places/props.h"
#include "content/vehicles/van.h"
#include "flow/instantiateplayers.h"
#include "platform/physics/collider.h"
#include "platform/scene/layers.h"
#include "presentation/cutaways.h"

namespace {

/// The van that waits for him by the east gate, and the zone round its door: once he is in, it drives him away.
void add_getaway(Mission& m, Vec3 van_at, Vec3 door) {
    const Van van = add_van(van_at, 90, rgb(0x4f5b55));
    Object& zone = m.layout().add_child("Getaway", door);
    zone.layer = unhittable_layer;
    zone.add<BoxCollider>(Vec3{5, 2.6f, 3}).set_trigger(true);
    auto& escape = zone.add<Enablecam>();
    escape.Frontwheel = van.drive;
    escape.Camerobj =
        add_scene_camera(m.layout(), "Escape camera", m.world({9, 80}) + Vec3{0, 9, 0}, van_at + Vec3{10, 0, 0});
}

void plan(Mission& m) {
    mountain::dress_motor_pool(m);
    const Vec3 van_at = m.world({15, 94});
    const Vec3 door = m.world({14, 91.6f}) + Vec3{0, 1.3f, 0};
    add_getaway(m, van_at, door);

    m.start({0, 0});
    m.stop({-3.5f, 14}, Side::right);
    m.stop({3.5f, 28}, Side::left);
    // Beside his hut, from where his run to the van is in sight.
    Object& by_the_hut = m.stop({-3, 43}, Side::right);
    m.stop({2.5f, 57}, Side::left);

    m.hideouts({{-6, 21}, {6.5f, 23}, {0, 33}, {-7, 36}, {7.5f, 38}, {-5, 50}, {6, 52}});
    m.hideouts({{-3, 63}, {5, 64}, {-9, 72}, {8, 74}, {0, 80}, {-6, 88}});
    m.guard({-6, 20, 160});
    m.guard({7, 24, 200}, soldier_template(Outfit::raider));
    m.patrol({0, 35, 180}, {-6.5f, 37});
    m.guard({6, 53, -30}, soldier_template(Outfit::heavy));
    m.post({-3, 62.2f}, {}, props::sandbags);
    m.guard({8, 75, 200}, soldier_template(Outfit::raider));
    // He waits behind his hut until the player comes up beside it, then runs for the van and never fires.
    Instantiateplayers& runner = m.guard({-21.5f, 42, 90}, soldier_template(Outfit::boss));
    runner.AIname = "Target";
    runner.Reachtarget = true;
    runner.Movepoint = m.layout().add_child("Van door", door - Vec3{0, 1.3f, 0});
    runner.Startrunpoint = by_the_hut;
    // Behind the garage's far end, out of sight until the player is across the track.
    m.post({-16, 27, -90}, {}, props::sandbags);
    m.post({-18.5f, 30, -80}, soldier_template(Outfit::raider), props::sandbags);
    m.spawn_points({{-12, 27}, {13, 33}, {-12, 56}, {14, 60}, {0, 86}});

    m.flight({{26, 22, 96}, {18, 12, 40}, {5, 5, -8}}, {2, 3, 60});
}

}  // namespace

extern const Layout motor_pool{
    .number = 17,
    .theme = 3,
    .objective = Objective::target,
    .title = "The motor pool",
    .kill_text = "Stop the target before he reaches the van",
    .find_text = "He runs for it from behind his hut once you come up beside it",
    .plan = plan,
};
