/*
 * Wires an objective point to the things it acts on. Both arming functions take the
 * Disablecollider that the point must already carry, fill in its bomb, blast and sounds, and hand
 * its arrow object to the mission's controller. They only prepare: the blast and the bomb to plant
 * are built hidden, to be reached later through the component's fields. Defusing also stages a
 * finale beneath the device, as the plain last scene does beneath its place; planting stages none.
 */
#include "content/missions/objectives/objectives.h"

#include "content/effects/effects.h"
#include "content/enemies/hostage.h"
#include "content/missions/mission.h"
#include "content/missions/objectives/devices.h"
#include "content/missions/objectives/finale.h"
#include "content/sounds/sounds.h"
#include "flow/leveltarget.h"
#include "platform/audio/sound_source.h"
#include "platform/render/emitter.h"
#include "platform/render/model.h"
#include "player/disablecollider.h"

namespace {

/// Under the site, where no view of the mission reaches.
const Vec3 finale_room{0, -60, 0};
constexpr int finale_over_the_fallen = 1, finale_at_the_laptop = 2, finale_at_the_server = 3;

Finishinganim& add_finale_under(Mission& mission, Vec3 place, int set) {
    // The place's own height is dropped: one at (0, 1, 57.5) gets its scene at (0, -60, 57.5).
    return add_finale(mission.layout(), finale_room + Vec3{place.x, 0, place.z}, set);
}

Object& add_bomb(Object& parent, Vec3 place, float heading) {
    Object& bomb = parent.add_child("Bomb", place);
    bomb.set_local_angles({0, heading, 0});
    MeshBuilder mesh;
    devices::bomb(mesh);
    bomb.add<Model>(mesh.build());
    return bomb;
}

/// A ball of flame some metres across, seen from the far end of an escape, and the soot that it leaves.
void add_fireball(Object& blast) {
    Object& ball = blast.add_child("Fireball", {0, 2.5f, 0});
    auto& flame = ball.add<Emitter>();
    flame.burst = 50;
    flame.cone = 180;
    flame.radius = 2.5f;
    flame.speed = {2, 7};
    flame.life = {0.8f, 1.6f};
    flame.start_size = 4.5f;
    flame.growth = 2.2f;
    flame.start_color = rgb(0xe8843a);
    flame.end_color = rgb(0x5a2a12, 0);
    flame.gravity = -2.5f;
    flame.drag = 2;
    flame.blend = Blend::additive;
    auto& soot = ball.add_child("Soot").add<Emitter>();
    soot.burst = 40;
    soot.cone = 180;
    soot.radius = 3;
    soot.speed = {1, 4};
    // Even the shortest-lived soot, at 2.5 s, outlasts the longest-lived flame, at 1.6 s, so dark
    // smoke is what remains once the glow has faded.
    soot.life = {2.5f, 4};
    soot.start_size = 4;
    soot.growth = 2.5f;
    soot.start_color = rgb(0x3b3430, 0.9f);
    soot.end_color = rgb(0x6c655f, 0);
    soot.gravity = -2;
    soot.drag = 1.2f;
}

/// A fireball several times a barrel's, with flames and smoke that linger while it is shown.
Object& add_great_explosion(Object& parent, Vec3 place) {
    Object& blast = parent.add_child("Great blast", place);
    add_fireball(blast);
    for (Vec3 offset : {Vec3{0, 0.5f, 0}, Vec3{2, 2, 0.6f}, Vec3{-1.8f, 1.6f, -0.8f}, Vec3{0.4f, 4.5f, 0.3f}}) {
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
    // Only the root is switched off. The bursts, fire and smoke below it stay marked active, so
    // that activating this one object shows them all together.
    blast.set_active(false);
    return blast;
}

// Returns the source so that the caller can give it a clip: the defuse point sets the typing
// sound, the plant point sets none here.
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
    // The same field holds the helicopter in a helicopter mission; here the arrow object takes its
    // place.
    mission.controller().Helicopterenemy = objective.Arrowobj;

    // Bomb and blast hang from the layout and share one target, so hiding the point itself would
    // not hide them.
    objective.Bombobj = add_bomb(mission.layout(), target, 0);
    objective.Bombobj->set_active(false);
    objective.Nextpointtogo = mission.layout().add_child("Escape", escape);
    objective.Explosionobj = add_great_explosion(mission.layout(), target);
    objective.Bombplantsound = sound(Cue::bomb_plant);
    add_point_sound(point);
}

void arm_defuse_point(Mission& mission, Object& point, Vec3 place, float heading, Vec3 blast_camera, Device device) {
    auto& objective = *point.get<Disablecollider>();
    // Its name and its point's tell the countdown to beep for the last 20 s.
    objective.Arrowobj->name = "Arrowsetup";
    mission.controller().Helicopterenemy = objective.Arrowobj;

    const bool laptop = device == Device::laptop;
    Object& stand = mission.layout().add_child(laptop ? "Laptop case" : "Server", place);
    stand.set_local_angles({0, heading, 0});
    MeshBuilder mesh;
    laptop ? devices::laptop_case(mesh) : devices::server_rack(mesh, false);
    stand.add<Model>(mesh.build());
    // The offset is in the stand's own space and turns with it. On a rack with heading 180, the
    // 0.62 forward becomes 0.62 towards minus z, which puts the bomb on the side the player comes
    // from.
    objective.Bombobj = add_bomb(stand, laptop ? devices::case_top : Vec3{0, 1.05f, 0.62f}, 0);
    // Replaces the angles that add_bomb set: a quarter turn about x lays the bomb against the
    // rack's upright face, while on a laptop's case it stays flat.
    if (!laptop) objective.Bombobj->set_local_angles({-90, 0, 0});
    objective.Explosionobj = add_great_explosion(mission.layout(), place);
    objective.Cameraobj = add_scene_camera(mission.layout(), "Blast camera", blast_camera, place + Vec3{0, 1, 0});

    objective.Bombtimersound = sound(Cue::beep);
    objective.Bombdiffuse = sound(Cue::select);
    add_point_sound(point).clip = sound(Cue::typing);
    add_finale_under(mission, place, laptop ? finale_at_the_laptop : finale_at_the_server);
}

void add_last_scene(Mission& mission, Vec3 place) { add_finale_under(mission, place, finale_over_the_fallen); }
