#include "content/enemies/hostage.h"
#include "content/enemies/soldiers.h"
#include "content/missions/layout.h"
#include "content/missions/mission.h"
#include "content/places/mountain/mountain.h"
#include "content/places/mountain/sites.h"
#include "content/places/props.h"
#include "enemies/hostagehit.h"
#include "flow/instantiateplayers.h"

namespace {

/// The signalman kneels in the yard, turned to the gate, his captor beside him at the height of his gun.
constexpr Spot hostage_spot{2, 53, 190};
constexpr Spot captor_spot{4.2f, 53.4f, 10};
/// The executioner watches the track from the dish gantry; his stairs bring him down to the yard.
constexpr Spot executioner_spot{-11.5f, 47, 10};
/// From the alert to his run: he comes down the stairs and across the yard in about four more.
constexpr float executioner_delay = 8;

void plan(Mission& m) {
    mountain::dress_relay_station(m);
    m.start({0, 0});
    m.stop({-3.5f, 13}, Side::left);
    m.stop({5, 26}, Side::right);
    m.stop({2.5f, 40}, Side::right, mountain::boulder);

    m.hideouts(
        {{-6, 22}, {7, 21.5f}, {-7.5f, 35}, {8.5f, 32}, {-4.5f, 44}, {6.5f, 45.5f}, {8, 51}, {-6, 57.5f}, {1, 58.5f}});
    m.hideout({12, 36.5f}, props::crate_row);
    m.hideout({-13, 46}, props::crate_row);
    m.guard({-6, 20, 170});
    m.patrol({9.5f, 33, 180}, {4, 36});
    m.guard({12.5f, 34, -25}, soldier_template(Outfit::raider));
    m.post({-3, 58.6f}, soldier_template(Outfit::heavy), props::sandbags);
    m.guard({-7.5f, 52.5f, 150}, soldier_template(Outfit::raider));

    Object& hostage = add_hostage(m.layout(), m.world(hostage_spot), hostage_spot.heading, m.world({7.5f, 47}, 1.7f));
    m.walkable(hostage_spot);
    auto& captor = m.guard(captor_spot, captor_template(Outfit::heavy, hostage, hostage.get<Hostagehit>()->Cameraobj,
                                                        m.marker("Patrolend", {4, 57}, 1)));
    captor.Reachtarget = true;
    give_execution_orders(m.guard(executioner_spot, executioner_template(Outfit::raider)), hostage, executioner_delay);
    add_hostage_scene(m.layout(), m.world({6.5f, 25}),
                      add_scene_camera(m.layout(), "Hostage scene camera", m.world({-4, 47.5f}, 2.6f),
                                       hostage.position() + Vec3{0.8f, 0.2f, 0}));

    m.waves(2);
    m.spawn_points({{-17, 34}, {18, 24}, {-14, 62}, {15, 62}, {1, 70}});
    m.flight({{-30, 22, 6}, {-13, 11, -7}}, {-2, 4, 48});
}

}  // namespace

extern const Layout relay_station{
    .number = 24,
    .theme = 3,
    .objective = Objective::hostage,
    .title = "The relay station",
    .kill_text = "Free the signalman: drop the executioner on the gantry first",
    .find_text = "The alarm sends him to the hostage; a hurt captor shoots too",
    .plan = plan,
};
