#include "content/enemies/barrel.h"

#include "content/effects/effects.h"
#include "content/kit/mesh_builder.h"
#include "content/sounds/sounds.h"
#include "enemies/barellblast.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"
#include "platform/scene/object.h"

namespace {

constexpr float radius = 0.34f;
constexpr float height = 0.95f;
/// Light enough for the blast to lift it a man's height and send it rolling.
constexpr float mass = 2;

constexpr Color red = rgb(0xc23b2c);
constexpr Color hoop = rgb(0x8e2a20);
constexpr Color label = rgb(0xf0c73a);
constexpr Color scorched = rgb(0x3a2d28);
constexpr Color torn = rgb(0x6d3b2e);

/// Drawn round the barrel's middle, which is where its object lies.
Mesh whole_barrel() {
    MeshBuilder mesh;
    const Vec3 foot{0, -height / 2, 0};
    mesh.cylinder(foot, -foot, radius, red, 12);
    for (float y : {-0.16f, 0.16f}) mesh.cylinder({0, y - 0.025f, 0}, {0, y + 0.025f, 0}, radius + 0.02f, hoop, 12);
    for (float y : {-height / 2, height / 2})
        mesh.cylinder({0, y - 0.015f, 0}, {0, y + 0.015f, 0}, radius + 0.012f, hoop, 12);
    // A warning square on two sides, so that a player knows it from the plain drums.
    for (float side : {-1.f, 1.f}) {
        mesh.panel({0, 0, side * (radius + 0.004f)}, {0.26f, 0.26f}, {0, 0, side}, label);
        mesh.panel({0, 0, side * (radius + 0.006f)}, {0.12f, 0.12f}, {0, 0, side}, red.shaded(0.5f));
    }
    mesh.cylinder({0.12f, height / 2, 0.1f}, {0.12f, height / 2 + 0.04f, 0.1f}, 0.05f, hoop, 6);
    return mesh.build();
}

/// The drum burst open: a blackened shell with its top torn back in petals.
Mesh wreck() {
    MeshBuilder mesh;
    const Vec3 foot{0, -height / 2, 0};
    mesh.cylinder(foot, foot + Vec3{0, height * 0.7f, 0}, radius * 1.04f, scorched, 12);
    mesh.cylinder({0, -0.16f - 0.025f, 0}, {0, -0.16f + 0.025f, 0}, radius * 1.04f + 0.02f, torn, 12);
    constexpr int petals = 5;
    for (int i = 0; i < petals; ++i) {
        const float turn = 360.f / petals * static_cast<float>(i) + 20;
        mesh.placed({0, foot.y + height * 0.7f, 0}, {0, turn, 0}, [&] {
            mesh.placed({0, 0, radius}, {-55, 0, 0}, [&] { mesh.box({0, 0.12f, 0}, {0.3f, 0.26f, 0.03f}, torn); });
        });
    }
    return mesh.build();
}

}  // namespace

Object& add_explosive_barrel(Object& parent, Vec3 ground, float heading) {
    Object& barrel = parent.add_child("Barrel", ground + Vec3{0, height / 2, 0});
    barrel.set_local_angles({0, heading, 0});
    barrel.tag = "Explosionbarell";
    barrel.add<Model>(whole_barrel());
    // A capsule, so that the wreck rolls once it lies on its side.
    barrel.add<CapsuleCollider>(radius, height);
    auto& body = barrel.add<Body>();
    body.mass = mass;
    body.angular_drag = 0.4f;
    body.set_kinematic(true);

    auto& blast = barrel.add<Barellblast>();
    Object& broken = barrel.add_child("Wreck");
    broken.add<Model>(wreck());
    blast.Brokenobj = broken;

    // Beside the barrel rather than on it, so that the fireball stays where the barrel stood.
    Object& explosion = parent.add_child("Barrel blast", barrel.position());
    auto& bang = explosion.add<SoundSource>();
    bang.clip = sound(Cue::explosion);
    bang.positional = true;
    Object& burst = effects::add(explosion, effects::explosion());
    explosion.set_active(false);
    burst.set_active(true);
    blast.Explosionpar = explosion;
    return barrel;
}
