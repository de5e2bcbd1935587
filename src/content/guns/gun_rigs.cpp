/*
 * Builds the objects that show guns on the player and in the bullet shot. All sets go through
 * add_by_number, so one weapon number picks the matching entry in each list, and every model
 * starts switched off. In the bullet rig +x is the way the round points, and both the gun mount
 * and the round are turned to face along it. The first-person view has to exist before
 * add_bullet_camera runs, which reads the mask and the "Weapons" child of its world camera.
 */
#include "content/guns/gun_rigs.h"

#include "content/effects/effects.h"
#include "content/guns/guns.h"
#include "content/kit/mesh_builder.h"
#include "content/sounds/sounds.h"
#include "flow/game_layers.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/line.h"
#include "platform/render/model.h"
#include "platform/scene/object.h"
#include "player/followbullet.h"
#include "player/weaponmanager.h"

namespace {

constexpr float bullet_start = 1.4f;

/// An inactive child for each weapon number; entry 0 is absent.
template <class MeshOf>
List<Ref<Object>> add_by_number(Object& holder, MeshOf mesh_of) {
    List<Ref<Object>> models(1);
    for (int number = 1; number <= gun_count; ++number) {
        Object& model = holder.add_child(std::string(gun_model(number).name));
        model.set_active(false);
        model.add<Model>(mesh_of(number));
        models.push_back(model);
    }
    return models;
}

Mesh gun_mesh(int number) { return gun_model(number).mesh; }

/// Along y, and far larger than life so that it can be seen from the camera's distance.
Mesh make_bullet(float length) {
    MeshBuilder mesh;
    // The profile below is one unit tall, from -0.5 to 0.5, so scaling y by the length gives the
    // real size: 0.22 runs from -0.11 to 0.11, with the radii unchanged.
    mesh.push({}, {}, {1, length, 1});
    mesh.lathe({}, {{0.026f, -0.5f}, {0.036f, -0.35f}, {0.036f, 0.05f}, {0.024f, 0.3f}, {0.002f, 0.5f}},
               Paint{rgb(0xd9924a), 0.25f}, 10);
    mesh.lathe({}, {{0.038f, -0.26f}, {0.038f, -0.2f}}, rgb(0x8a5428), 10);
    return mesh.build();
}

Mesh bullet_mesh(int number) {
    static const Mesh short_round = make_bullet(0.22f), long_round = make_bullet(0.32f);
    return is_sniper_rifle(number) ? long_round : short_round;
}

Object& add_flying_bullet(Object& rig) {
    Object& bullet = rig.add_child("Flying bullet", {bullet_start, 0, 0});
    bullet.layer = layer::followed_bullet;
    bullet.add<Body>().feels_gravity = false;
    bullet.add<SphereCollider>(0.02f).set_trigger(true);
    bullet.add<Disablebullet>().Bloodpart = effects::single_use(effects::hit_puff());
    Object& shown = bullet.add_child("Bullet");
    // The meshes point along +y; this turn about z brings their tips round to +x.
    shown.set_local_angles({0, 0, -90});
    auto& wake = shown.add<Trail>();
    wake.width = 0.05f;
    wake.color = rgb(0xfff3dc, 0.45f);
    // An empty holder that add_bullet_camera finds again by this name and fills with the rounds.
    shown.add_child("Bulletobj");
    return bullet;
}

}  // namespace

void add_carried_guns(Object& rig, Object& hand, Object& back) {
    auto& change = rig.add<Changeweapon>();
    change.Spareweapons = add_by_number(hand, gun_mesh);
    change.Holdingweapons = add_by_number(back, gun_mesh);
}

Object& add_bullet_camera(Object& rig, const FirstPersonView& view) {
    Object& flight = rig.add_child("Bullet flight");
    flight.set_active(false);
    flight.layer = layer::world;
    // It opens on the barrel alone, so that nobody is missed behind the gun.
    Object& eye = flight.add_child("Bullet camera", {0.9f, -0.05f, 1.9f});
    auto& camera = eye.add<Camera>();
    camera.field_of_view = 21;
    camera.depth = 5;
    camera.mask = view.world_camera->get<Camera>()->mask & ~mask_of(layer::markers);
    eye.add<SoundSource>();

    Object& gun_mount = flight.add_child("Gun mount", {bullet_start - 0.1f, 0, 0});
    gun_mount.set_local_angles({0, 90, 0});
    auto& follow = eye.add<Followbullet>();
    follow.Gun = gun_mount.add_child("Gun");
    follow.Guns = add_by_number(*follow.Gun, gun_mesh);
    // Shifts each gun back by its own muzzle, so that the muzzle and not the grip lies on the
    // mount. Heron's barrel ends at z 0.76 and y 0.085, so it moves to (0, -0.085, -0.76). Entry 0
    // is empty, hence the start at 1.
    for (int number = 1; number <= gun_count; ++number)
        follow.Guns[number]->set_local_position(-gun_model(number).muzzle);
    follow.Currentgun = view.world_camera->child("Weapons");
    follow.Target = add_flying_bullet(flight);
    follow.Bulletobj = follow.Target->descendant("Bulletobj");
    follow.Finalbullets = add_by_number(*follow.Bulletobj, bullet_mesh);
    follow.Bulletairsound = sound(Cue::bullet_flight);
    follow.Bullethitsound = sound(Cue::hit_body);
    follow.Finalreload = sound(Cue::bolt);
    return flight;
}
