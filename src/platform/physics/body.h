#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"

/// Makes the colliders of an object, and of its children that have no body of their own, one solid thing.
/// A kinematic body goes where its object is put; a dynamic one moves its object.
class Body : public Component {
public:
    float mass = 1;
    float drag = 0;
    float angular_drag = 0.05f;
    float friction = 0.6f;
    float bounce = 0;
    bool feels_gravity = true;

    bool kinematic() const;
    void set_kinematic(bool kinematic);
    Vec3 velocity() const;
    void set_velocity(Vec3 velocity);
    /// Radians a second about the world's axes.
    Vec3 spin() const;
    void set_spin(Vec3 spin);

    // A force or torque given once acts as an impulse of force x 0.02 s. All are in world space.

    void add_force(Vec3 force);
    void add_force_at(Vec3 force, Vec3 point);
    void add_torque(Vec3 torque);
    /// Pushes away from `centre`, fading to nothing at `radius`. `lift` acts as if the centre lay so much lower.
    void add_explosion(float force, Vec3 centre, float radius, float lift = 0);
};

/// Ties its object's body to another at a point, while either is dynamic. The two do not collide.
class Joint : public Component {
public:
    Ref<Body> other;
    Vec3 anchor{};  ///< in this object's space
    /// How far this object may turn about its own axes, from the pose in which the joint was created.
    /// Equal limits lock an axis; a lower limit above the upper frees it.
    Vec3 lower_limits{};
    Vec3 upper_limits{};
};
