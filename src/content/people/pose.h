#pragma once

// A pose says where the hips, feet and hands are; the elbows and knees are worked out from that.
// Everything is measured from the ground under the figure. Angles are (pitch, yaw, roll) against the ground too:
// positive leans forward, turns right and tips left.

#include "content/people/skeleton.h"

struct Foot {
    Vec3 at{};  ///< under the ankle; y is the gap between the boot and the ground
    float yaw = 0;
    float pitch = 0;  ///< positive lifts the heel
};

struct Hand {
    Vec3 at{};
    Vec3 angles{};   ///< of what it holds
    float firm = 0;  ///< 0 lets the hand follow its forearm, 1 gives it `angles`
};

inline Hand holding(Vec3 at, Vec3 angles) { return {at, angles, 1}; }

/// Nothing but floats, so that poses can be blended number by number.
struct Pose {
    Vec3 hips{0, 0.985f, 0};
    Vec3 pelvis{};
    Vec3 chest{};
    Vec3 head{};
    Foot left_foot{{-0.13f, 0, 0}, -8};
    Foot right_foot{{0.13f, 0, 0}, 8};
    Hand left{{-0.28f, 0.86f, 0.05f}};
    Hand right{{0.28f, 0.86f, 0.05f}};
    float support = 0;                   ///< 1 puts the left hand on what the right one holds
    Vec3 support_grip{0, 0.01f, 0.26f};  ///< where, measured from the right hand's grip

    /// With the hips and hands moved, and the feet left where they are.
    Pose shifted(Vec3 offset) const;
    /// With the chest, head and hands turned about the waist.
    Pose twisted(Vec3 angles) const;
    Pose looking(Vec3 angles) const;
    Pose with_left(Hand hand) const;
    Pose with_right(Hand hand) const;
    /// The whole pose turned about the upright, then moved.
    Pose placed(Vec3 position, float heading = 0) const;
};

/// A pose as the skeleton takes it.
struct BonePlacement {
    Vec3 hips{};
    PerBone<Quat> rotations{};  ///< each against its parent
};

/// A target that is out of reach is pointed at with a straight limb.
BonePlacement solve(const Pose& pose);
