#pragma once

#include <vector>

#include "content/people/pose.h"
#include "platform/anim/clip.h"

/// Key poses in order of time, the first at 0. The figure flows through them and never overshoots one.
using Motion = std::vector<Key<Pose>>;

/// A clip that holds its last pose. A foot that changes place between two keys takes a step.
Clip play_once(const Motion& keys);
/// A clip that returns to its first pose at `length`, for ever.
Clip play_looped(Motion keys, float length);
/// A pose held with a slow breath.
Clip breathing(const Pose& pose, float period = 3);
