#pragma once

// The joints that every person shares. At rest he stands straight with his arms down, and no bone is turned.

#include <array>

#include "platform/math.h"

namespace bone {

/// Each comes after its parent. A limb's three bones follow one another.
enum Id {
    pelvis,
    chest,
    neck,
    left_arm,
    left_forearm,
    left_hand,
    right_arm,
    right_forearm,
    right_hand,
    left_thigh,
    left_shin,
    left_foot,
    right_thigh,
    right_shin,
    right_foot,
    count,
};

}  // namespace bone

template <class T>
using PerBone = std::array<T, bone::count>;

namespace skeleton {

constexpr float arm_length = 0.3f;
constexpr float forearm_length = 0.27f;
constexpr float thigh_length = 0.44f;
constexpr float shin_length = 0.43f;
constexpr float ankle_height = 0.09f;
constexpr float pelvis_height = 1;

struct Link {
    const char* name;
    bone::Id parent;  ///< the pelvis names itself
    Vec3 offset;      ///< from the parent's joint
};

inline const PerBone<Link> links{{
    {"Pelvis", bone::pelvis, {0, pelvis_height, 0}},
    {"Chest", bone::pelvis, {0, 0.1f, 0}},
    {"Neck", bone::chest, {0, 0.46f, 0}},
    {"Left arm", bone::chest, {-0.215f, 0.385f, 0}},
    {"Left forearm", bone::left_arm, {0, -arm_length, 0}},
    {"Left hand", bone::left_forearm, {0, -forearm_length, 0}},
    {"Right arm", bone::chest, {0.215f, 0.385f, 0}},
    {"Right forearm", bone::right_arm, {0, -arm_length, 0}},
    {"Right hand", bone::right_forearm, {0, -forearm_length, 0}},
    {"Left thigh", bone::pelvis, {-0.1f, -0.04f, 0}},
    {"Left shin", bone::left_thigh, {0, -thigh_length, 0}},
    {"Left foot", bone::left_shin, {0, -shin_length, 0}},
    {"Right thigh", bone::pelvis, {0.1f, -0.04f, 0}},
    {"Right shin", bone::right_thigh, {0, -thigh_length, 0}},
    {"Right foot", bone::right_shin, {0, -shin_length, 0}},
}};

/// The middle of the head, from the neck joint.
inline const Vec3 head_offset{0, 0.165f, 0.015f};
/// Where a fist closes, from the wrist, and how what it holds is turned: +z carries on from the forearm.
inline const Vec3 grip_offset{0, -0.07f, 0};
inline const Vec3 grip_angles{90, 0, 0};

}  // namespace skeleton
