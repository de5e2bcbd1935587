#include "content/enemies/soldiers.h"
#include "content/missions/layout.h"
#include "content/missions/mission.h"
#include "content/places/mountain/sites.h"
#include "content/places/props.h"
#include "flow/leveltarget.h"
#include "player/disablecollider.h"

namespace {

/// Makes `point` the gate to the landing pad: reaching it sends the player running out to `pad`, which wins.
void arm_extraction_point(Mission& mission, Object& point, Vec3 pad) {
    auto& objective = *point.get<Disablecollider>();
    // Its name tells the kill bookkeeping that the last kill does not end this mission.
    objective.Arrowobj->name = point.name;
    mission.controller().Helicopterenemy = objective.Arrowobj;
    objective.Nextpointtogo = mission.layout().add_child("Landing pad", pad);
}

void plan(Mission& m) {
    mountain::dress_base_road(m);
    m.start({0, 0});
    m.stop({4, 13}, Side::right);
    m.stop({-3.5f, 26}, Side::left);
    m.stop({3.5f, 39}, Side::right);
    // The open gate in the inner fence, from which the pad is a short run.
    Object& gate = m.objective(objective_name::extraction, {-1, 52}, Side::left);
    arm_extraction_point(m, gate, m.world({2, 69}));

    m.hideouts({{-7, 20}, {7, 21}, {0, 32}, {-7.5f, 35}, {7.5f, 37}, {-5, 47}, {6, 48}});
    m.hideouts({{-4, 61}, {5.5f, 62}, {0, 66}, {-8, 68}});
    m.guard({-6, 19, 160});
    m.guard({7, 22.5f, 200}, soldier_template(Outfit::raider));
    m.patrol({0, 34, 180}, {-6, 36});
    m.guard({6.5f, 49.5f, -30}, soldier_template(Outfit::heavy));
    m.post({-2, 60.2f}, {}, props::sandbags);
    m.post({4, 64.2f}, soldier_template(Outfit::raider), props::sandbags);
    // Reinforcements come out of the hangars and from behind the huts.
    m.waves(2);
    m.spawn_points({{-12, 29}, {15, 34}, {-12, 57}, {16, 60}, {1, 80}});

    m.flight({{32, 24, 14}, {15, 11, -7}}, {0, 3, 50});
}

}  // namespace

extern const Layout landing_zone{
    .number = 12,
    .theme = 3,
    .objective = Objective::extraction,
    .title = "The landing zone",
    .kill_text = "Fight down the base road to the gate of the landing pad",
    .find_text = "Reach it, then run out to the pad",
    .plan = plan,
};
