#pragma once

#include <optional>

#include "platform/fwd.h"
#include "platform/list.h"
#include "platform/math.h"
#include "platform/scene/layers.h"
#include "platform/scene/ref.h"

struct Hit {
    Ref<Collider> collider;
    Ref<Object> object;  ///< the collider's own
    Vec3 point{};
    Vec3 normal{};
    float distance = 0;
};

/// The first touch of two solid colliders, as one of them sees it.
struct Contact {
    Ref<Collider> other;
    Vec3 point{};
    Vec3 normal{};
    Vec3 relative_velocity{};
};

/// Queries see every object where it is now. They find triggers too.
namespace physics {

constexpr float unlimited = 1e6f;
constexpr float gravity = 9.81f;

/// The nearest collider on a ray, passing by any that the ray starts inside.
std::optional<Hit> cast(Ray ray, float length = unlimited, LayerMask mask = hittable_layers);
/// All of them, nearest first.
List<Hit> cast_all(Ray ray, float length = unlimited, LayerMask mask = hittable_layers);
std::optional<Hit> cast_line(Vec3 from, Vec3 to, LayerMask mask = hittable_layers);
/// The colliders that touch a sphere, in creation order.
List<Ref<Collider>> overlap_sphere(Vec3 centre, float radius, LayerMask mask = hittable_layers);

/// Whether two layers collide and set off each other's triggers. All do until this is called.
void set_layers_collide(int a, int b, bool collide);
bool layers_collide(int a, int b);

/// For the engine: one step, then the contacts. Nothing happens while time stands still.
void step(float delta);

}  // namespace physics
