/*
 * Describes each effect as a Template: a name and a function that fits out the object it is given.
 * Particle effects start as Spray values, which burst_of or rising wraps into a template and
 * add_spray turns into one emitter child each. An effect that ends by itself carries a
 * DestroyAfter on its root, and single_use reads the time from there. The flash and the bullet
 * mark are built from meshes instead.
 */
#include "content/effects/effects.h"

#include <algorithm>

#include "content/kit/mesh_builder.h"
#include "platform/render/emitter.h"
#include "platform/render/light.h"
#include "platform/render/model.h"
#include "platform/scene/object.h"
#include "presentation/lifetimes.h"

namespace {

constexpr float mark_life = 12;
constexpr Color flame = rgb(0xffc45a), ember = rgb(0xe8481c), soot = rgb(0x33312f);

/// One kind of particle in an effect. With a `rate` it streams; otherwise `burst` are thrown at once.
struct Spray {
    // The alpha of `to` has no effect, as add_spray replaces it with 0.
    Color from, to;
    int burst = 0;
    float rate = 0;
    float cone = 40;
    Vec2 speed{1, 2};
    // The longest that a particle lives; the shortest is 60% of it.
    float life = 0.5f;
    float size = 0.2f, growth = 2;
    float gravity = 0, drag = 0, stretch = 0;
    bool glows = false;
};

void add_spray(Object& root, const Spray& spray) {
    auto& emitter = root.add_child("Spray").add<Emitter>();
    emitter.start_color = spray.from;
    // Ending at zero alpha lets particles fade out rather than vanish at full strength.
    emitter.end_color = spray.to.with_alpha(0);
    emitter.burst = spray.burst;
    emitter.rate = spray.rate;
    emitter.cone = spray.cone;
    emitter.speed = spray.speed;
    // A life of 0.5 gives a range from 0.3 to 0.5. The upper end must stay the full life, because
    // burst_of times the end of the effect by it.
    emitter.life = {spray.life * 0.6f, spray.life};
    emitter.start_size = spray.size;
    emitter.growth = spray.growth;
    emitter.gravity = spray.gravity;
    emitter.drag = spray.drag;
    emitter.stretch = spray.stretch;
    emitter.blend = spray.glows ? Blend::additive : Blend::alpha;
}

// Makes an effect that throws its sprays once and is over when the longest-lived one is. The list
// must not be empty, since std::ranges::max needs at least one element.
Template burst_of(std::string name, std::vector<Spray> sprays) {
    // The sprays are captured by value, because the function can be run long after this call has
    // returned.
    return {std::move(name), [sprays](Object& root) {
                for (const Spray& spray : sprays) add_spray(root, spray);
                // For the explosion, with lives of 1.5, 0.6 and 0.9, this gives 1.5.
                root.add<DestroyAfter>().destroyAfter = std::ranges::max(sprays, {}, &Spray::life).life;
            }};
}

// Makes an effect that streams upwards. It gets no DestroyAfter, so nothing here ends it.
Template rising(std::string name, Spray spray) {
    return {std::move(name), [spray](Object& root) {
                Object& upwards = root.add_child("Rise");
                // Emitters throw along their object's forward, and a pitch of -90 turns that up.
                // The turn is made on a child, so the root's own angles stay free for whoever
                // places it; a tilted root tilts the stream as well.
                upwards.set_local_angles({-90, 0, 0});
                add_spray(upwards, spray);
            }};
}

// Fields left out here and in chips keep Spray's defaults. Both therefore live up to 0.5, which is
// also how long dust, splinters and the hit puff last.
Spray cloud(Color color) { return {.from = color.with_alpha(0.75f), .to = color, .burst = 7, .growth = 3, .drag = 3}; }

Spray chips(Color color) {
    return {.from = color,
            .to = color,
            .burst = 9,
            .speed = {2, 5},
            .size = 0.05f,
            .growth = 1,
            .gravity = 9,
            .stretch = 0.02f};
}

Mesh flash_mesh() {
    // Built on the first call only; later calls return the same mesh.
    static const Mesh flash = [] {
        MeshBuilder mesh;
        mesh.cone({0, 0, 0.03f}, {0, 0, 0.3f}, 0.04f, 0, glowing(rgb(0xffe9b0)), 6);
        // Five petals, 72 degrees apart, make a full turn about z, which is the way the shot goes.
        // Each leans outwards and forwards from the middle.
        for (int petal = 0; petal < 5; ++petal)
            mesh.placed({}, {0, 0, petal * 72.0f}, [&] {
                mesh.cone({}, {0, 0.12f, 0.07f}, 0.025f, 0, glowing(flame), 4);
            });
        return mesh.build();
    }();
    return flash;
}

// Both parts extend from the origin towards -z, against the object's forward, so forward has to
// point into the surface for the mark to stand out from it.
Mesh hole_mesh() {
    static const Mesh hole = [] {
        MeshBuilder mesh;
        mesh.cone({}, {0, 0, -0.006f}, 0.055f, 0.04f, rgb(0x6b6863), 7);
        // The dark core reaches 0.004 further out than the chipped rim, which keeps their front
        // faces out of the same plane, where they would flicker.
        mesh.cylinder({}, {0, 0, -0.01f}, 0.026f, rgb(0x16161a), 6);
        return mesh.build();
    }();
    return hole;
}

}  // namespace

namespace effects {

Template muzzle_flash() {
    return {"Muzzle flash", [](Object& root) {
                auto& model = root.add<Model>(flash_mesh());
                model.blend = Blend::additive;
                // The flash is light, not matter, so it must not darken what lies behind it.
                model.casts_shadow = false;
                auto& light = root.add<Light>();
                light.color = flame;
                light.range = 2;
                root.add<DestroyAfter>().destroyAfter = 0.05f;
            }};
}

Template sparks() {
    return burst_of("Sparks", {{.from = rgb(0xfff0c0),
                                .to = ember,
                                .burst = 14,
                                .cone = 65,
                                .speed = {3, 8},
                                .life = 0.35f,
                                .size = 0.04f,
                                .growth = 0.5f,
                                .gravity = 9,
                                .stretch = 0.03f,
                                .glows = true}});
}

Template dust() { return burst_of("Dust", {cloud(rgb(0xc9bfae)), chips(rgb(0x7a7468))}); }

Template splinters() { return burst_of("Splinters", {cloud(rgb(0xc7a779)), chips(rgb(0x96693a))}); }

Template hit_puff() { return burst_of("Hit puff", {cloud(rgb(0x9c2f28))}); }

Template explosion() {
    // Soot, fireball and flying embers, in that order. The soot's gravity has the opposite sign to
    // the embers', so it drifts up while they fall. The soot also outlives the other two and so
    // sets the length of the effect.
    return burst_of("Explosion", {{.from = soot.with_alpha(0.8f),
                                   .to = soot,
                                   .burst = 12,
                                   .cone = 180,
                                   .speed = {2, 5},
                                   .life = 1.5f,
                                   .size = 1.3f,
                                   .growth = 2.5f,
                                   .gravity = -2.5f,
                                   .drag = 2},
                                  {.from = flame,
                                   .to = ember,
                                   .burst = 14,
                                   .cone = 180,
                                   .speed = {2, 7},
                                   .life = 0.6f,
                                   .size = 1.3f,
                                   .drag = 4,
                                   .glows = true},
                                  {.from = flame,
                                   .to = ember,
                                   .burst = 26,
                                   .cone = 180,
                                   .speed = {7, 15},
                                   .life = 0.9f,
                                   .size = 0.09f,
                                   .growth = 0.5f,
                                   .gravity = 9,
                                   .stretch = 0.04f,
                                   .glows = true}});
}

Template fire() {
    return rising("Fire", {.from = flame,
                           .to = ember,
                           .rate = 22,
                           .cone = 18,
                           .life = 0.7f,
                           .size = 0.7f,
                           .growth = 0.3f,
                           .glows = true});
}

Template smoke() {
    return rising(
        "Smoke",
        {.from = soot.with_alpha(0.6f), .to = soot, .rate = 5, .cone = 12, .life = 3, .size = 0.6f, .growth = 4});
}

Template bullet_mark() {
    return {"Bullet mark", [](Object& root) {
                root.add<Model>(hole_mesh()).casts_shadow = false;
                // The countdown is set while the mark is built, so an instance serves once, unlike
                // the effects that are switched off and used again.
                root.remove(mark_life);
            }};
}

// Wraps an effect so that the time after which it would be switched off also becomes the delay
// until its object is removed. The effect must put a DestroyAfter on its root, as those from
// burst_of and the muzzle flash do; fire, smoke and the bullet mark have none and can't be passed
// here.
Template single_use(Template effect) {
    return {effect.name, [effect](Object& root) {
                effect.build(root);
                root.remove(root.get<DestroyAfter>()->destroyAfter);
            }};
}

Object& add(Object& parent, const Template& effect) {
    Object& child = parent.add_child(effect.name);
    // Switched off before the build, so that the parts are added to an inactive object and the
    // effect waits until its owner enables it.
    child.set_active(false);
    effect.build(child);
    return child;
}

}  // namespace effects
