#pragma once

// Private to the physics and navigation code.

#include <optional>

#include "platform/math.h"
#include "platform/render/mesh.h"

namespace physics {

/// A collider's shape in the world. All but meshes are a box with a skin: a sphere is a skin round a point,
/// and a capsule one round a line along y.
struct Shape {
    Vec3 half{};
    float radius = 0;
    const Mesh* mesh = nullptr;
    Vec3 mesh_scale{1};
    Vec3 centre{};
    Quat rotation = no_rotation;

    Bounds bounds() const;
    /// The radius of the largest ball inside it.
    float thickness() const { return radius + glm::min(half.x, glm::min(half.y, half.z)); }
    Vec3 to_local(Vec3 point) const { return glm::conjugate(rotation) * (point - centre); }
    Vec3 mesh_to_world(Vec3 vertex) const { return centre + rotation * (vertex * mesh_scale); }
};

struct Crossing {
    float distance;
    Vec3 normal;
};

/// Where a ray enters a shape within `length`; nowhere if it starts inside.
std::optional<Crossing> cross(const Shape& shape, const Ray& ray, float length);
/// Whether two shapes touch. Two meshes never do.
bool overlap(const Shape& a, const Shape& b);
/// The room that a ball passes through between two points.
Shape sweep(Vec3 from, Vec3 to, float radius);

inline bool overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

}  // namespace physics
