#pragma once

// Private to the physics code: the door to the simulation, which exists only while some body is dynamic.

#include <vector>

#include "platform/physics/index.h"

namespace physics::dynamics {

/// A live body has turned dynamic, or has stopped being either.
void add(Body& body);
void remove(Body& body);
void add(Joint& joint);
void remove(Joint& joint);
/// A collider of a dynamic body is new, or has moved or changed.
void take_in(Entry& entry);
/// A collider is no longer what, or whose, the simulation took it to be.
void forget(Entry& entry);

/// Moves the dynamic bodies, and reports their collisions.
void step(float delta);
/// The solid colliders of the bodies that are awake.
std::vector<Entry*> moving_solids();

}  // namespace physics::dynamics
