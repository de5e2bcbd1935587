#include "platform/physics/tie.h"

#include "platform/scene/object.h"

namespace physics {

namespace {

/// Stiffness in a limited joint, in newton metres for each kilogram. It keeps limbs from flopping like rope.
constexpr float joint_friction = 0.08f;

bool is_free(const Joint& joint, int axis) { return joint.lower_limits[axis] > joint.upper_limits[axis]; }

/// The middle one of the three angles can't pass 90 degrees, so it goes to the axis that turns least.
RotateOrder order_for(const Joint& joint) {
    const auto swing = [&](int axis) {
        return is_free(joint, axis) ? 360 : std::max(-joint.lower_limits[axis], joint.upper_limits[axis]);
    };
    if (swing(1) <= swing(0) && swing(1) <= swing(2)) return RO_XYZ;
    return swing(2) <= swing(0) ? RO_XZY : RO_ZXY;
}

}  // namespace

// Bullet measures the first frame against the second, so the joint's own body goes first.
Tie::Tie(btDiscreteDynamicsWorld& world, const Joint& joint, Quat rest, Rigid& other, Rigid& own)
    : other(other),
      own(own),
      world_(world),
      constraint_(
          own.inner(), other.inner(), own.frame_at(own.object().to_world(joint.anchor), own.object().rotation()),
          other.frame_at(own.object().to_world(joint.anchor), other.object().rotation() * rest), order_for(joint)) {
    constraint_.calculateTransforms();
    for (int axis = 0; axis < 3; ++axis) {
        const int turn = 3 + axis;
        constraint_.setLimit(axis, 0, 0);
        if (is_free(joint, axis)) continue;
        const float now = constraint_.getAngle(axis);
        constraint_.setLimit(turn, std::min(glm::radians(joint.lower_limits[axis]), now),
                             std::max(glm::radians(joint.upper_limits[axis]), now));
        constraint_.enableMotor(turn, true);
        constraint_.setMaxMotorForce(turn, joint_friction * own.body().mass);
    }
    world.addConstraint(&constraint_, true);
}

Tie::~Tie() {
    world_.removeConstraint(&constraint_);
    own.inner().activate();
    other.inner().activate();
}

}  // namespace physics
