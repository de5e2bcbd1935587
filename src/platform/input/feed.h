#pragma once

#include <string>

#include "platform/math.h"

/// Where input enters the engine. What is fed shows in the next frame; a press and its release never share one.
namespace input {

/// Puts a finger down, or moves it.
void feed_touch(int finger, Vec2 position);
void feed_lift(int finger);
/// Takes all fingers and keys away, as when the window loses the focus.
void feed_cancel();
/// A key by SDL's name for it.
void feed_key(const std::string& name, bool down);
void feed_wheel(float notches);

void enable_developer_keys();

/// For the engine.
void begin_frame();

}  // namespace input
