/*
 * Turns forces into changes of a body's motion, and tells the simulation which bodies and joints
 * are live. A force alters the velocity at once, while a torque gathers in twist_ for the next
 * step; kinematic bodies take neither. When a body starts or stops counting as one, the colliders
 * below it are marked to look for their owner again.
 */
#include "platform/physics/body.h"

#include "platform/physics/dynamics.h"
#include "platform/scene/object.h"

namespace {

/// For how long a force that is given once acts.
constexpr float force_time = 0.02f;

}  // namespace

void Body::set_kinematic(bool kinematic) {
    if (kinematic == kinematic_) return;
    kinematic_ = kinematic;
    velocity_ = spin_ = twist_ = point_impulse_ = {};
    if (!live()) return;
    physics::dynamics::remove(*this);
    if (!kinematic) physics::dynamics::add(*this);
    regroup_colliders();
}

void Body::set_velocity(Vec3 velocity) {
    if (kinematic_) return;
    velocity_ = velocity;
    disturbed_ = true;
}

// A force of 100 on a mass of 2 adds 100 x 0.02 / 2 = 1 to the velocity.
void Body::add_force(Vec3 force) { set_velocity(velocity_ + force * (force_time / mass)); }

void Body::add_force_at(Vec3 force, Vec3 point) {
    if (kinematic_) return;
    add_force(force);
    add_torque(glm::cross(point - object().position(), force));
    point_impulse_ += force * force_time;
}

void Body::add_torque(Vec3 torque) {
    if (kinematic_) return;
    twist_ += torque * force_time;
    disturbed_ = true;
}

void Body::add_explosion(float force, Vec3 centre, float radius, float lift) {
    const Vec3 offset = object().position() - centre;
    // The push fades in a straight line, to half at half the radius. A radius of zero or less
    // gives full force at any distance.
    const float share = radius > 0 ? std::max(1 - glm::length(offset) / radius, 0.0f) : 1;
    const Vec3 away = unit(offset + axis::up * lift);
    add_force((away == Vec3(0) ? axis::up : away) * force * share);
}

void Body::on_enable() {
    if (!kinematic_) physics::dynamics::add(*this);
    regroup_colliders();
}

void Body::on_disable() {
    velocity_ = spin_ = twist_ = point_impulse_ = {};
    physics::dynamics::remove(*this);
    // If the whole object is going inactive, there is no new owner to look for.
    if (object().active_in_tree()) regroup_colliders();
}

void Body::regroup_colliders() {
    for (const auto& collider : object().all_in_tree<Collider>())
        if (auto* entry = physics::Entry::of(*collider)) entry->mark_orphaned();
}

void Joint::on_create() {
    if (other) rest_ = glm::conjugate(other->object().rotation()) * object().rotation();
}

void Joint::on_enable() {
    // The ends are kept as they were counted, so that on_disable lowers the same counts even if
    // `other` has been changed meanwhile.
    ends_[0] = other;
    ends_[1] = object().get<Body>();
    for (const auto& end : ends_)
        if (end) ++end->joints_;
    physics::dynamics::add(*this);
}

void Joint::on_disable() {
    physics::dynamics::remove(*this);
    for (const auto& end : ends_)
        if (end) --end->joints_;
}
