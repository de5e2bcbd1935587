#include "playtest/patrollers.h"

#include "content/enemies/patroller.h"
#include "content/missions/mission.h"
#include "content/missions/mission_scene.h"
#include "content/places/places.h"
#include "content/places/shipyard/sites.h"
#include "enemies/moveaiplayers.h"
#include "flow/leveltarget.h"
#include "platform/scene/scenes.h"

namespace {

/// An odd number: their legs share one toggle, so with an even number half of them would only ever go home.
const Spot posts[] = {{-4, 20, 180}, {5, 24, 180}, {-2, 33, 180}, {6, 38, 180}, {1, 44, 180}};

void plan(Mission& m) {
    shipyard::dress_container_lanes(m);
    m.start({-1, 0});
    m.hideouts({{-6, 20}, {7, 23}, {2, 31}, {-6.5f, 35}, {6.5f, 36}, {-4, 46}, {7, 49}});
    m.controller().Noofenemiestokill = static_cast<int>(std::size(posts));
    for (Spot post : posts) {
        m.walkable(post);
        scenes::spawn(patroller_template(), m.world(post, 1), rotation_of({0, post.heading, 0}));
    }
    m.flight({{34, 24, 8}, {17, 14, -6}}, {0, 2, 36});
}

void build() {
    // The alert and the patrol toggle belong to the patrollers of one scene.
    Moveaiplayers::Isattack = false;
    Moveaiplayers::ChangeNumber = 0;
    build_single_mission(shipyard_place(), plan);
}

}  // namespace

void register_patroller_scene() { scenes::add("Patrollers", build); }
