#include "content/enemies/hostage.h"
#include "content/enemies/soldiers.h"
#include "content/missions/layout.h"
#include "content/missions/mission.h"
#include "content/places/desert/desert.h"
#include "content/places/desert/sites.h"
#include "content/places/props.h"
#include "enemies/hostagehit.h"
#include "flow/instantiateplayers.h"

namespace {

/// The hostage kneels on the dais, so that his captor, on the ground beside it, has him at the height of his gun.
constexpr Spot hostage_spot{4.6f, 52.6f, 200};
constexpr Spot captor_spot{2.6f, 52.9f, 0};
constexpr Spot first_stop{-3.5f, 12};

void plan(Mission& m) {
    desert::dress_courtyard(m);
    // From the street, up the lane to the gateway, and only then into the courtyard: the lane's men are met first,
    // while the gateway's walls keep the courtyard out of sight.
    m.start({0, -22});
    m.stop({-2.5f, 0}, Side::left);
    m.stop(first_stop, Side::left);
    m.stop({4, 25}, Side::right);
    m.stop({-3, 38}, Side::left);

    m.hideouts({{-4.5f, 2}, {4.5f, 4.5f}, {-1, 8.5f}, {3.5f, 11}});
    m.hideouts({{-1, 29}, {-9, 31}, {9, 33}, {-14.5f, 49, -40}});
    m.hideouts({{-2, 47}, {8.5f, 48}});
    // On the terrace, either side of the head of its ramp.
    for (Spot spot : {Spot{-4, 57.5f}, Spot{-12, 57.5f}}) m.hideout(spot, desert::grain_sacks);
    m.guard({-4, 4, 170}, soldier_template(Outfit::raider));
    m.guard({4.5f, 6, 190});
    // The courtyard's men hold their places when the lane fires, so that the gateway opens on a fight of its own.
    m.post({-6, 21}, {});
    m.post({7.5f, 22}, soldier_template(Outfit::raider));
    m.patrol({-3.5f, 29, 180}, {-6, 35});
    // Under the arcades, each behind a pier's worth of cover that faces the middle.
    m.post({-14.5f, 42, -60});
    m.post({14, 45, 60}, soldier_template(Outfit::raider));
    m.post({-8, 59.8f}, {}, props::sandbags);
    m.spawn_points({{10, 14.5f}, {-14, 22}, {14, 30}, {-13, 52}, {12, 59}});

    Object& hostage = add_hostage(m.layout(), m.world(hostage_spot), hostage_spot.heading, m.world({9, 47}, 1.6f));
    auto& captor = m.guard(captor_spot, captor_template(Outfit::heavy, hostage, hostage.get<Hostagehit>()->Cameraobj,
                                                        m.marker("Patrolend", {3, 58}, 1)));
    captor.Reachtarget = true;
    add_hostage_scene(m.layout(), m.world(first_stop),
                      add_scene_camera(m.layout(), "Hostage scene camera", m.world({-1, 46}, 2.2f),
                                       hostage.position() + Vec3{-1, 0, 0}));
    m.flight({{-24, 22, -12}, {-10, 14, -30}}, {2, 2, 30});
}

}  // namespace

extern const Layout courtyard{
    .number = 5,
    .theme = 2,
    .objective = Objective::hostage,
    .title = "The courtyard",
    .kill_text = "Free the hostage in the courtyard: kill his captor with the first hit",
    .find_text = "Hurt, the captor takes seven seconds to find you, then shoots the hostage",
    .plan = plan,
};
