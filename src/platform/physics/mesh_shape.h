#pragma once

// Private to the physics code: finding the triangles of a shape that is a mesh.

#include <functional>
#include <memory>

#include "platform/physics/shape.h"

class btBvhTriangleMeshShape;

namespace physics {

/// The search tree over a mesh's triangles. It is built when first asked for, and keeps the mesh alive.
std::shared_ptr<btBvhTriangleMeshShape> triangle_tree(const Mesh& mesh);
/// As `cross`, for a ray in the shape's own space.
std::optional<Crossing> cross_mesh(const Shape& shape, const Ray& ray, float length);
/// Visits, in world space, at least the triangles that reach into `bounds`.
void each_triangle_near(const Shape& shape, const Bounds& bounds, const std::function<void(Vec3, Vec3, Vec3)>& visit);

}  // namespace physics
