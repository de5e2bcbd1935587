/*
 * Gives the exact geometry of shapes: their bounds, where a ray enters them, and whether two of
 * them touch. A shape without a mesh is a core box with `half` extents, grown outwards by
 * `radius`, which covers boxes, spheres and capsules alike. `cross` turns the ray into the shape's
 * space and picks a method by kind. `overlap` tries cheap distances first and falls back on
 * Bullet's GJK solver, which also tests the triangles of meshes.
 */
#include "platform/physics/shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/physics/bullet_math.h"
#include "platform/physics/mesh_shape.h"

namespace physics {

namespace {

float squared(Vec3 v) { return glm::dot(v, v); }

// Rays are worked out here, in the shape's own space: Bullet's iterative casts are neither exact nor as quick.

std::optional<Crossing> cross_box(Vec3 half, const Ray& ray) {
    // The ray is inside the box between the last entry and the first exit over the three axes.
    // With half 1, a ray from x = -3 along +x enters at 2 and exits at 4. Starting at -1 means
    // that a ray from inside, whose entries all lie behind it, ends below zero and counts as a
    // miss.
    Crossing entry{-1, {}};
    float exit = INFINITY;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to a pair of faces never crosses them: it either misses or leaves this
        // axis without a say. This also avoids dividing by almost zero.
        if (std::abs(ray.direction[i]) < 1e-8f) {
            if (std::abs(ray.origin[i]) >= half[i]) return {};
            continue;
        }
        const float side = ray.direction[i] > 0 ? -1 : 1;
        const float distance = (side * half[i] - ray.origin[i]) / ray.direction[i];
        exit = std::min(exit, (-side * half[i] - ray.origin[i]) / ray.direction[i]);
        if (distance <= entry.distance) continue;
        entry = {distance, {}};
        entry.normal[i] = side;
    }
    if (entry.distance < 0 || entry.distance > exit) return {};
    return entry;
}

/// The first t at which origin + t * direction is `radius` from zero. It goes by the closest approach, which
/// stays precise for a small target far away.
std::optional<float> reach_radius(Vec3 origin, Vec3 direction, float radius) {
    const float rate = squared(direction);
    // Happens when a ray runs along a capsule's axis, since its flattened direction is then zero.
    if (rate < 1e-12f) return {};
    const float closest = -glm::dot(origin, direction) / rate;
    // From (-5, 0, 0) along +x with radius 3, the closest approach is at 5, the spare is 9 and the
    // result 5 - 3 = 2. The result is negative for a target behind, which the caller has to sort
    // out.
    const float spare = radius * radius - squared(origin + direction * closest);
    if (spare < 0) return {};
    return closest - std::sqrt(spare / rate);
}

std::optional<Crossing> cross_capsule(Vec3 half, float radius, const Ray& ray) {
    // The offset from the nearest point of the core; it is zero inside the core, and its direction
    // is the surface normal.
    const auto from_core = [&](Vec3 point) { return point - glm::clamp(point, -half, half); };
    if (squared(from_core(ray.origin)) < radius * radius) return {};

    // Without y the capsule becomes an endless cylinder. A hit beyond `half.y` is dropped, as only
    // the end spheres can be hit there.
    const Vec3 level{1, 0, 1};
    auto side = reach_radius(ray.origin * level, ray.direction * level, radius);
    if (side && std::abs(ray.at(*side).y) > half.y) side.reset();
    float nearest = INFINITY;
    // The spheres sit at plus and minus `half`, which is right only for a core that is a line
    // along y or a point. Their parts hidden inside the capsule do no harm, since a ray from
    // outside meets the true surface first.
    for (const auto& distance : {side, reach_radius(ray.origin - half, ray.direction, radius),
                                 reach_radius(ray.origin + half, ray.direction, radius)})
        if (distance && *distance >= 0) nearest = std::min(nearest, *distance);
    if (nearest == INFINITY) return {};
    return Crossing{nearest, unit(from_core(ray.at(nearest)))};
}

float distance_to_core(const Shape& shape, Vec3 point) {
    const Vec3 local = shape.to_local(point);
    return glm::length(local - glm::clamp(local, -shape.half, shape.half));
}

/// Whether a convex shape, placed against the centre of `shape`, comes within `gap` of its core.
bool nears_core(const Shape& shape, const btConvexShape& other, const btTransform& place, float gap) {
    btBoxShape core(to_bullet(shape.half));
    // Bullet would otherwise round the box with its default margin; here the rounding is already
    // in `gap`.
    core.setMargin(0);
    btGjkEpaSolver2::sResults result;
    const bool apart =
        btGjkEpaSolver2::Distance(&core, to_bullet({}, shape.rotation), &other, place, {1, 0, 0}, result);
    // The solver reports false when the two overlap, and then gives no usable distance.
    return !apart || result.distance <= gap;
}

bool overlap_mesh(const Shape& mesh, const Shape& convex) {
    bool touches = false;
    each_triangle_near(mesh, convex.bounds(), [&](Vec3 a, Vec3 b, Vec3 c) {
        // The walk over the triangles cannot be broken off, so the rest are passed over once one
        // touches.
        if (touches) return;
        const btTriangleShape triangle(to_bullet(a - convex.centre), to_bullet(b - convex.centre),
                                       to_bullet(c - convex.centre));
        touches = nears_core(convex, triangle, btTransform::getIdentity(), convex.radius);
    });
    return touches;
}

}  // namespace

Bounds Shape::bounds() const {
    if (mesh) return (*mesh)->bounds.transformed(placement_matrix(centre, rotation, mesh_scale));
    Vec3 reach(radius);
    if (half != Vec3(0)) {
        const glm::mat3 axes = glm::mat3_cast(rotation);
        // Summing the absolute axes gives the reach of a turned box. A capsule with half height 2
        // and radius 0.5, lying along x, reaches (2.5, 0.5, 0.5).
        reach += glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    }
    return {centre - reach, centre + reach};
}

std::optional<Crossing> cross(const Shape& shape, const Ray& ray, float length) {
    // Turning and shifting keep lengths, so the distance found holds in the world too and only the
    // normal must be turned back.
    const Ray local{shape.to_local(ray.origin), glm::conjugate(shape.rotation) * ray.direction};
    const auto crossing = shape.mesh         ? cross_mesh(shape, local, length)
                          : shape.radius > 0 ? cross_capsule(shape.half, shape.radius, local)
                                             : cross_box(shape.half, local);
    if (!crossing || crossing->distance > length) return {};
    return Crossing{crossing->distance, shape.rotation * crossing->normal};
}

bool overlap(const Shape& a, const Shape& b) {
    // Two meshes never count as overlapping.
    if (a.mesh || b.mesh) return !(a.mesh && b.mesh) && (a.mesh ? overlap_mesh(a, b) : overlap_mesh(b, a));

    // The distance from one centre to the other core settles it for a sphere, and for most other pairs.
    const float gap = a.radius + b.radius;
    // The other centre lies within its own core, so if it is within the gap the shapes touch. If
    // it is farther than the gap plus the other core's half diagonal, no part can reach. For a
    // sphere that diagonal is zero, so one of the two tests always decides.
    for (const auto& [one, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
        const float distance = distance_to_core(*one, other->centre);
        if (distance <= gap) return true;
        if (distance > gap + glm::length(other->half)) return false;
    }
    btBoxShape core(to_bullet(b.half));
    core.setMargin(0);
    return nears_core(a, core, to_bullet(b.centre - a.centre, b.rotation), gap);
}

// The capsule that a moving sphere covers. From (0, 0, 0) to (4, 0, 0) it has a half height of 2,
// its centre at x = 2, and its up axis turned onto x.
Shape sweep(Vec3 from, Vec3 to, float radius) {
    return {.half = {0, glm::distance(from, to) / 2, 0},
            .radius = radius,
            .centre = (from + to) * 0.5f,
            .rotation = rotation_between(axis::up, unit(to - from))};
}

}  // namespace physics
