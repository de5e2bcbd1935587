#pragma once

// Private to the physics code.

#include "platform/physics/rigid.h"

namespace physics {

/// A joint that has taken hold.
class Tie {
public:
    /// `rest` is the rotation of the joint's object, in the other's space, from which the limits count.
    Tie(btDiscreteDynamicsWorld& world, const Joint& joint, Quat rest, Rigid& other, Rigid& own);
    Tie(const Tie&) = delete;
    Tie& operator=(const Tie&) = delete;
    ~Tie();

    Rigid& other;
    Rigid& own;

private:
    btDiscreteDynamicsWorld& world_;
    btGeneric6DofSpring2Constraint constraint_;
};

}  // namespace physics
