/*
 * Holds the arithmetic for bounds, rotations and interpolation. Angles come in and go out as
 * degrees and are turned into radians only for the trigonometry. Most directions pass through
 * unit, whose zero result for a vector too short to have a direction is what the rotation
 * functions test for in their special cases.
 */
#include "platform/math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace {

/// Rounding can leave a zero angle just below zero; it must not read back as 360.
float wrapped(float degrees) {
    if (std::abs(degrees) < 1e-4f) return 0;
    // The angles come from atan2, within -180 to 180, so one added turn is enough: -90 becomes
    // 270.
    return degrees < 0 ? degrees + 360 : degrees;
}

Vec3 any_perpendicular(Vec3 direction) {
    // A direction close to vertical would give almost no cross product with up, so forward takes
    // its place.
    return unit(glm::cross(std::abs(direction.y) < 0.9f ? axis::up : axis::forward, direction));
}

}  // namespace

void Bounds::include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

Bounds Bounds::transformed(const Mat4& matrix) const {
    if (empty()) return {};
    const Vec3 half = size() * 0.5f;
    const Vec3 middle(matrix * Vec4(centre(), 1));
    // Absolute values make every axis add to the reach: a cube of half size 1 turned 45 degrees
    // about y reaches 0.71 + 0.71 = 1.41 along x.
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {middle - reach, middle + reach};
}

Quat rotation_about(Vec3 direction, float degrees) { return glm::angleAxis(glm::radians(degrees), unit(direction)); }

Quat rotation_of(Vec3 angles) {
    const Vec3 radians = glm::radians(angles);
    return glm::angleAxis(radians.y, axis::up) * glm::angleAxis(radians.x, axis::right) *
           glm::angleAxis(radians.z, axis::forward);
}

Vec3 angles_of(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The horizontal length of the forward column, which shrinks to 0 as the rotation looks
    // straight up or down.
    const double level = std::hypot(m[2].x, m[2].z);
    glm::dvec3 radians{std::atan2(-m[2].y, level), 0, 0};
    if (level > 1e-5) {
        radians.y = std::atan2(m[2].x, m[2].z);
        radians.z = std::atan2(m[0].y, m[1].y);
    } else {
        radians.y = std::atan2(-m[0].z, m[0].x);  // straight up or down, heading and roll are one turn
    }
    const Vec3 degrees(glm::degrees(radians));
    return {wrapped(degrees.x), wrapped(degrees.y), wrapped(degrees.z)};
}

Quat rotation_facing(Vec3 forward, Vec3 up) {
    const Vec3 z = unit(forward);
    if (z == Vec3(0)) return no_rotation;
    const Vec3 x = unit(glm::cross(up, z));
    // Forward runs along up, so no right-hand side can be derived from the two.
    if (x == Vec3(0)) return rotation_between(axis::forward, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat rotation_between(Vec3 from, Vec3 to) {
    from = unit(from);
    to = unit(to);
    const float cosine = glm::dot(from, to);
    // Opposite directions have no cross product to turn about, so any perpendicular axis serves.
    if (cosine < -0.99999f) return rotation_about(any_perpendicular(from), 180);
    // Normalising this halves the angle: at 90 degrees it is 1 and 1, scaled to the cosine and
    // sine of 45.
    return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
}

Mat4 placement_matrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 turn = glm::mat3_cast(rotation);
    return {Vec4(turn[0] * scale.x, 0), Vec4(turn[1] * scale.y, 0), Vec4(turn[2] * scale.z, 0), Vec4(position, 1)};
}

float blend(float a, float b, float t) { return glm::mix(a, b, std::clamp(t, 0.0f, 1.0f)); }

Vec3 blend(Vec3 a, Vec3 b, float t) { return glm::mix(a, b, std::clamp(t, 0.0f, 1.0f)); }

Quat blend(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, std::clamp(t, 0.0f, 1.0f))); }

float towards(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}

Vec3 towards(Vec3 from, Vec3 to, float step) {
    return glm::distance(from, to) <= step ? to : from + unit(to - from) * step;
}

Vec3 unit(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : Vec3(0);
}

float signed_angle(float degrees) { return std::remainder(degrees, 360.0f); }

// Unlike an arc cosine, this stays exact near 0 and 180 and needs no unit vectors.
float angle_between(Vec3 a, Vec3 b) { return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b))); }

int round_to_int(float value) {
    if (std::isnan(value)) return 0;
    // Clamped as a double, because a float cannot hold INT32_MAX exactly.
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), INT32_MIN, INT32_MAX));
}
