#pragma once

#include "platform/tween/tween.h"

/// Inside the tween library: the timing that all kinds share.
namespace tween {

/// One object runs one tween of each kind at a time.
enum class Kind { move, scale, rotate, fade, volume, punch, shake, value };

/// What a tween does to its object, given how far along it is (0 to 1, eased).
using Step = std::function<void(float progress)>;
/// Reads the start value, when the tween begins.
using Begin = std::function<Step(Object& object, const Tween& tween)>;

/// A request with the same `identity` and parameters as the running tween of its kind is dropped.
/// One with no identity is never taken for a repeat. It pauses while `pacer`, or else its own object, is inactive.
void request(Object& object, Kind kind, const char* identity, Tween tween, Begin begin, Ref<Object> pacer = {});

}  // namespace tween
