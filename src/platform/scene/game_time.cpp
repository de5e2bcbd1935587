/*
 * Keeps the game's clock: advance counts a fixed sixtieth of a second per frame, stretched or
 * stopped by the scale.
 */
#include "platform/scene/game_time.h"

#include <algorithm>

namespace game_time {
namespace {

double elapsed = 0;
long frames = 0;
float time_scale = 1;
float frame_delta = real_delta;

}  // namespace

float delta() { return frame_delta; }
double now() { return elapsed; }
long frame() { return frames; }
float scale() { return time_scale; }
void set_scale(float scale) { time_scale = std::max(scale, 0.0f); }

void advance() {
    ++frames;
    frame_delta = real_delta * time_scale;
    // Summed in double from the scale itself, so float rounding of frame_delta doesn't pile up. At
    // a scale of 0.5 a frame adds 1/120 s.
    elapsed += static_cast<double>(time_scale) / frames_per_second;
}

void reset() {
    elapsed = 0;
    frames = 0;
    time_scale = 1;
    frame_delta = real_delta;
}

}  // namespace game_time
