#include "content/missions/objectives/objectives.h"

#include "content/effects/effects.h"
#include "content/enemies/hostage.h"
#include "content/missions/mission.h"
#include "content/missions/objectives/devices.h"
#include "content/missions/objectives/finale.h"
#include "content/sounds/sounds.h"
#include "flow/leveltarget.h"
#include "platform/audio/sound_source.h"
#include "platform/render/model.h"
#include "player/disablecollider.h"

namespace {

/// Under the site, where no view of the mission reaches.
const Vec3 finale_room{0, -60, 0};
constexpr int finale_at_the_server = 3;

Object& add_bomb(Object& parent, Vec3 place, float heading) {
    Object& bomb = parent.add_child("Bomb", place);
    bomb.set_local_angles({0, heading, 0});
    MeshBuilder mesh;
    devices::bomb(mesh);
    bomb.add<Model>(mesh.build());
    return bomb;
}

/// A fireball several times a barrel's, with flames and smoke that linger while it is shown.
Object& add_great_explosion(Object& parent, Vec3 place) {
    Object& blast = parent.add_child("Great blast", place);
    for (Vec3 offset : {Vec3{0, 0.5f, 0}, Vec3{1.2f, 1.5f, 0.4f}, Vec3{-1, 1.2f, -0.6f}, Vec3{0.3f, 2.6f, 0.2f}}) {
        Object& burst = effects::add(blast, effects::explosion());
        burst.set_local_position(offset);
        burst.set_active(true);
    }
    for (const Template& lingering : {effects::fire(), effects::smoke()})
        effects::add(blast, lingering).set_active(true);
    auto& bang = blast.add<SoundSource>();
    bang.clip = sound(Cue::explosion);
    bang.positional = true;
    bang.full_distance = 60;
    blast.set_active(false);
    return blast;
}

SoundSource& add_point_sound(Object& point) {
    auto& source = point.add<SoundSource>();
    source.positional = true;
    return source;
}

}  // namespace

void arm_plant_point(Mission& mission, Object& point, Vec3 target, Vec3 escape) {
    auto& objective = *point.get<Disablecollider>();
    // Its name tells the kill bookkeeping that the last kill does not end this mission.
    objective.Arrowobj->name = point.name;
    mission.controller().Helicopterenemy = objective.Arrowobj;

    objective.Bombobj = add_bomb(mission.layout(), target, 0);
    objective.Bombobj->set_active(false);
    objective.Nextpointtogo = mission.layout().add_child("Escape", escape);
    objective.Explosionobj = add_great_explosion(mission.layout(), target);
    objective.Bombplantsound = sound(Cue::bomb_plant);
    add_point_sound(point);
}

void arm_defuse_point(Mission& mission, Object& point, Vec3 rack, float heading, Vec3 blast_camera) {
    auto& objective = *point.get<Disablecollider>();
    // Its name and its point's tell the countdown to beep for the last 20 s.
    objective.Arrowobj->name = "Arrowsetup";
    mission.controller().Helicopterenemy = objective.Arrowobj;

    Object& server = mission.layout().add_child("Server", rack);
    server.set_local_angles({0, heading, 0});
    MeshBuilder mesh;
    devices::server_rack(mesh, false);
    server.add<Model>(mesh.build());
    objective.Bombobj = add_bomb(server, {0, 1.05f, 0.62f}, 0);
    objective.Bombobj->set_local_angles({-90, 0, 0});
    objective.Explosionobj = add_great_explosion(mission.layout(), rack);
    objective.Cameraobj = add_scene_camera(mission.layout(), "Blast camera", blast_camera, rack + Vec3{0, 1, 0});

    objective.Bombtimersound = sound(Cue::beep);
    objective.Bombdiffuse = sound(Cue::select);
    add_point_sound(point).clip = sound(Cue::typing);
    add_finale(mission.layout(), finale_room + Vec3{rack.x, 0, rack.z}, finale_at_the_server);
}
