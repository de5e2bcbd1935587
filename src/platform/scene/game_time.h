#pragma once

namespace game_time {

constexpr int frames_per_second = 60;
/// Every frame lasts this long in real time.
constexpr float real_delta = 1.0f / frames_per_second;

/// This frame's length in game time: real_delta times the scale that held when the frame began.
float delta();
/// Game time since launch.
double now();
/// Frames since launch.
long frame();
float scale();
void set_scale(float scale);

/// For the engine: starts the next frame.
void advance();
/// For the engine: back to the launch, at the scale of 1.
void reset();

}  // namespace game_time
