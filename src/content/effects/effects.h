#pragma once

// Effects play when their object is enabled and switch it off when they are over, so one instance can be used again
// and again. They are thrown along the object's forward.

#include "platform/scene/template.h"

namespace effects {

Template muzzle_flash();
Template sparks();
Template dust();
Template splinters();
Template hit_puff();
Template explosion();
/// These two go on for as long as they are active.
Template fire();
Template smoke();
/// A hole that lies across its forward, and removes itself after some seconds.
Template bullet_mark();
/// The same effect for a single use: it removes its object.
Template single_use(Template effect);

/// Builds an effect as an inactive child.
Object& add(Object& parent, const Template& effect);

}  // namespace effects
