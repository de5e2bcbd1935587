#pragma once

// Private to the physics code.

#include "platform/physics/collider.h"
#include "platform/scene/behaviour.h"

namespace physics {

/// Tells behaviours what has entered, stayed in or left a trigger since the last call.
/// A collider that is switched off or removed inside one leaves without a word.
void report_triggers();
void report_flat_triggers();
/// Forgets what a flat collider touches, as it is switched off.
void forget_flat_overlaps(const FlatCollider& collider);

/// Runs a callback on the behaviours of a collider's object, and on those of its body's.
template <class Callback>
void tell_owners(const Collider& collider, Ref<Object> body_object, Callback&& callback) {
    collider.object().each_behaviour(callback);
    if (body_object && body_object.get() != &collider.object()) body_object->each_behaviour(callback);
}

}  // namespace physics
