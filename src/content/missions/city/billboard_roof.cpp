#include "content/enemies/hostage.h"
#include "content/enemies/soldiers.h"
#include "content/missions/layout.h"
#include "content/missions/mission.h"
#include "content/places/city/sites.h"
#include "content/places/props.h"
#include "flow/instantiateplayers.h"

namespace {

/// The courier kneels under the sign, turned towards the way the player comes.
constexpr Spot hostage_spot{3, 58, 180};
/// The executioner watches the roof from the plant deck; its stairs bring him down beside the courier.
constexpr Spot executioner_spot{-12, 55.5f, 160};
constexpr float executioner_delay = 8;

void plan(Mission& m) {
    city::dress_billboard_roof(m);
    m.start({0, 0});
    m.stop({-5, 13}, Side::left);
    m.stop({-7, 27}, Side::left);
    m.stop({-4, 41}, Side::left);

    m.hideouts({{-9.5f, 23}, {8, 22}, {-10, 34}, {9.5f, 35}, {-7, 46}, {7, 47}, {11, 56}, {-4, 65}, {3, 66}});
    // The deck: those on it stand 3 up, behind its rail.
    m.hideouts({{-15, 53.5f}, {-10, 53.5f}});
    m.guard({-8, 21.5f, 170});
    m.guard({9, 23.5f, 200}, soldier_template(Outfit::raider));
    m.patrol({1, 36, 180}, {10, 38});
    m.post({-11, 46.5f});
    m.post({7, 64.5f}, soldier_template(Outfit::heavy), props::sandbags);
    m.guard({-16, 56, 180}, soldier_template(Outfit::raider));

    Object& hostage = add_hostage(m.layout(), m.world(hostage_spot), hostage_spot.heading, m.world({8, 50}, 1.7f));
    m.walkable(hostage_spot);
    give_execution_orders(m.guard(executioner_spot, executioner_template(Outfit::raider)), hostage, executioner_delay);
    add_hostage_scene(m.layout(), m.world({-5, 13}),
                      add_scene_camera(m.layout(), "Hostage scene camera", m.world({-3, 51}, 2.4f),
                                       hostage.position() + Vec3{0.6f, 0.2f, 0}));

    m.waves(2);
    m.spawn_points({{-24, 30}, {23, 24}, {18, 42}, {-21, 64}, {18, 72}, {0, 78}});
    m.flight({{32, 24, 8}, {15, 12, -7}}, {-2, 3, 50});
}

}  // namespace

extern const Layout billboard_roof{
    .number = 9,
    .theme = 4,
    .objective = Objective::hostage,
    .title = "The billboard roof",
    .kill_text = "Free the courier: drop the executioner on the deck first",
    .find_text = "The alarm sends him down the stairs to the hostage",
    .plan = plan,
};
