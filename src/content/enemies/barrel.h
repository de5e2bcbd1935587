#pragma once

#include "platform/scene/object.h"

/// A red drum that bursts when it is shot, hurts whoever stands near, and then rolls about as a wreck.
/// `ground` is the world point that it stands on.
Object& add_explosive_barrel(Object& parent, Vec3 ground, float heading = 0);
