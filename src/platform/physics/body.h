#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"

namespace physics {
class Rigid;
class Simulation;
}  // namespace physics

/// Makes the colliders of an object, and of its children that have no body of their own, one solid thing.
/// A kinematic body goes where its object is put; a dynamic one moves its object. A disabled one is no body at all.
class Body : public Component {
public:
    float mass = 1;
    float drag = 0;
    float angular_drag = 0.05f;
    float friction = 0.6f;
    float bounce = 0;
    float max_spin = 10;  ///< radians a second
    bool feels_gravity = true;

    bool kinematic() const { return kinematic_; }
    void set_kinematic(bool kinematic);
    Vec3 velocity() const { return velocity_; }
    void set_velocity(Vec3 velocity);
    /// Radians a second about the world's axes.
    Vec3 spin() const { return spin_; }

    // A force or torque given once acts as an impulse of force x 0.02 s. All are in world space.
    // A kinematic body ignores them.

    void add_force(Vec3 force);
    void add_force_at(Vec3 force, Vec3 point);
    void add_torque(Vec3 torque);
    /// Pushes away from `centre`, fading to nothing at `radius`. `lift` acts as if the centre lay so much lower.
    void add_explosion(float force, Vec3 centre, float radius, float lift = 0);

    /// Whether a live joint ties it to another body.
    bool jointed() const { return joints_ > 0; }

private:
    friend class Joint;
    friend class physics::Rigid;

    void on_enable() override;
    void on_disable() override;
    void regroup_colliders();

    bool kinematic_ = false;
    int joints_ = 0;
    Vec3 velocity_{};
    Vec3 spin_{};
    // What the next step has yet to take in.
    bool disturbed_ = false;
    Vec3 twist_{};          ///< angular impulse about the object's origin
    Vec3 point_impulse_{};  ///< the sum of the impulses behind that twist
};

/// Ties its object's body to another at a point, while either is dynamic. Bodies that joints link,
/// directly or through others, do not collide. If the pose lies outside the limits when it takes hold, they widen.
class Joint : public Component {
public:
    Ref<Body> other;
    Vec3 anchor{};  ///< in this object's space
    /// How far this object may turn about its own axes, from the pose in which the joint was created.
    /// Equal limits lock an axis; a lower limit above the upper frees it.
    Vec3 lower_limits{};
    Vec3 upper_limits{};

private:
    friend class physics::Simulation;

    void on_create() override;
    void on_enable() override;
    void on_disable() override;

    Quat rest_ = no_rotation;  ///< this object's first rotation, in the other's space
    Ref<Body> ends_[2];        ///< while live
};
