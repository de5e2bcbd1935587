/*
 * Keeps the rosters of dynamic bodies and joints, and the one simulation that moves them. The
 * first step with a dynamic body creates the simulation, and removing the last such body ends it.
 * Until then changes need no passing on, since each step is handed both rosters. A step's contacts
 * are told to both sides once it has finished.
 */
#include "platform/physics/dynamics.h"

#include "platform/physics/simulation.h"
#include "platform/physics/triggers.h"

namespace physics::dynamics {

namespace {

Roster<Body> dynamic_bodies;
Roster<Joint> joints;
std::unique_ptr<Simulation> simulation;

void tell(Collider& collider, const Contact& contact) {
    const Ref<Body> body = collider.body();
    tell_owners(collider, body ? &body->object() : nullptr,
                [&](Behaviour& behaviour) { behaviour.on_collision(contact); });
}

}  // namespace

void add(Body& body) { dynamic_bodies.add(body); }

void remove(Body& body) {
    dynamic_bodies.remove(body);
    if (simulation) simulation->drop(body);
    // Starting afresh also means that no scene inherits the order of the last one's pairs.
    if (dynamic_bodies.members().empty()) simulation.reset();
}

void add(Joint& joint) {
    joints.add(joint);
    if (simulation) simulation->review_joints();
}

void remove(Joint& joint) {
    joints.remove(joint);
    if (simulation) simulation->untie(joint);
}

void take_in(Entry& entry) {
    if (simulation) simulation->take_in(entry);
}

void forget(Entry& entry) {
    if (simulation) simulation->forget(entry);
}

void step(float delta) {
    if (dynamic_bodies.members().empty()) return;
    if (!simulation) simulation = std::make_unique<Simulation>();
    for (const auto& [collider, contact] : simulation->step(delta, dynamic_bodies, joints)) {
        // A handler called for an earlier contact may have switched off either collider.
        if (!collider->live() || !contact.other->live()) continue;
        tell(*collider, contact);
        // The other side sees the same contact from its own end, so normal and velocity are
        // reversed.
        tell(*contact.other, {collider, contact.point, -contact.normal, -contact.relative_velocity});
    }
}

std::vector<Entry*> moving_solids() { return simulation ? simulation->moving_solids() : std::vector<Entry*>{}; }

}  // namespace physics::dynamics
