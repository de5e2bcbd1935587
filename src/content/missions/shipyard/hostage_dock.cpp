/*
 * Lays out the hostage mission: the plan dresses the site, sets the player's stops and the guards
 * around them, and then builds the hostage, his captor and their scene. That last part depends on
 * its order, since both the captor and the scene camera are made from the finished hostage.
 */
#include "content/enemies/barrel.h"
#include "content/enemies/hostage.h"
#include "content/enemies/soldiers.h"
#include "content/missions/layout.h"
#include "content/missions/mission.h"
#include "content/places/props.h"
#include "content/places/shipyard/sites.h"
#include "enemies/hostagehit.h"
#include "flow/instantiateplayers.h"

namespace {

/// The hostage kneels on the low dock, so that his captor, on the ground beside it, has him at the height of his gun.
constexpr Spot hostage_spot{4.6f, 52.6f, 200};
constexpr Spot captor_spot{2.6f, 52.9f, 0};

void plan(Mission& m) {
    shipyard::dress_hostage_dock(m);
    m.start({0, 0});
    m.stop({-4, 13}, Side::left);
    m.stop({4, 26}, Side::right);
    m.stop({-2, 39}, Side::left);

    m.hideouts({{-6, 20}, {7, 22}, {1, 30}, {-7, 33}, {8, 36}, {-4, 45}, {8.5f, 46}, {-1, 51}, {-13, 49}, {-6, 52.5f}});
    m.guard({-5, 19.5f, 160});
    m.guard({6.5f, 23.5f, 200}, soldier_template(Outfit::raider));
    m.patrol({0, 32, 180}, {-6, 35});
    m.guard({-3.5f, 46.5f, -20});
    m.post({-3, 57.4f}, soldier_template(Outfit::raider), props::sandbags);
    m.spawn_points({{-16, 20}, {16, 36}, {-12, 45}, {12, 60}});

    Object& hostage = add_hostage(m.layout(), m.world(hostage_spot), hostage_spot.heading, m.world({8, 47}, 1.6f));
    // The captor's template takes the hostage and the camera held by his Hostagehit, so
    // add_hostage must have given him that component first.
    auto& captor = m.guard(captor_spot, captor_template(Outfit::heavy, hostage, hostage.get<Hostagehit>()->Cameraobj,
                                                        m.marker("Patrolend", {3, 58}, 1)));
    captor.Reachtarget = true;
    // The scene sits on the spot of the first stop, (-4, 13), so move the two together. Its camera
    // aims 1 to the side of the hostage: at x 3.6, halfway between him at 4.6 and his captor at
    // 2.6.
    add_hostage_scene(m.layout(), m.world({-4, 13}),
                      add_scene_camera(m.layout(), "Hostage scene camera", m.world({-1.5f, 47}, 2.2f),
                                       hostage.position() + Vec3{-1, 0, 0}));

    add_explosive_barrel(m.layout(), m.world({7.8f, 34.6f}));
    m.flight({{-26, 20, 8}, {-13, 12, -6}}, {3, 2, 50});
}

}  // namespace

extern const Layout hostage_dock{
    .number = 14,
    .theme = 1,
    .objective = Objective::hostage,
    .title = "The hostage",
    .kill_text = "Free the hostage on the dock: kill his captor with the first hit",
    .find_text = "A wounded captor takes seven seconds to find you, then shoots the hostage",
    .plan = plan,
};
