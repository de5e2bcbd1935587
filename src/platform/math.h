#pragma once

// Space is left-handed: x right, y up, z forward. Angles are degrees.

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

constexpr float pi = 3.14159265358979f;
inline const Quat no_rotation{1, 0, 0, 0};

namespace axis {
inline const Vec3 right{1, 0, 0};
inline const Vec3 up{0, 1, 0};
inline const Vec3 forward{0, 0, 1};
}  // namespace axis

struct Ray {
    Vec3 origin{};
    Vec3 direction{0, 0, 1};  ///< of length 1

    Vec3 at(float distance) const { return origin + direction * distance; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

/// A box along the axes. It starts empty and grows round the points it is given.
struct Bounds {
    Vec3 min{1e30f}, max{-1e30f};

    bool empty() const { return min.x > max.x; }
    Vec3 centre() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    void include(Vec3 point);
    /// The bounds of this box once it has been moved by a matrix.
    Bounds transformed(const Mat4& matrix) const;
};

/// The rotation made of angles applied about z, then x, then y.
Quat rotation_of(Vec3 angles);
/// The angles of a rotation, each from 0 up to 360.
Vec3 angles_of(Quat rotation);
/// The rotation of so many degrees about a direction.
Quat rotation_about(Vec3 direction, float degrees);
/// The rotation whose forward is `forward`; none for a zero vector.
Quat rotation_facing(Vec3 forward, Vec3 up = axis::up);
/// The shortest rotation that turns one direction into another.
Quat rotation_between(Vec3 from, Vec3 to);
/// Scales, then rotates, then moves.
Mat4 placement_matrix(Vec3 position, Quat rotation, Vec3 scale = Vec3{1});

/// Interpolation from a to b, with t held between 0 and 1.
float blend(float a, float b, float t);
Vec3 blend(Vec3 a, Vec3 b, float t);
Quat blend(Quat a, Quat b, float t);
/// A step of at most `step` from one value to another.
float towards(float from, float to, float step);
Vec3 towards(Vec3 from, Vec3 to, float step);

/// The vector at length 1, or zero if it has no direction.
Vec3 unit(Vec3 v);
/// The same angle between -180 and 180.
float signed_angle(float degrees);
/// The angle between two directions, 0 to 180.
float angle_between(Vec3 a, Vec3 b);
/// The nearest whole number; an exact half goes to the even neighbour.
int round_to_int(float value);
