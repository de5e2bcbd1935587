#pragma once

// Timing of frames that are run, drawn and finished, as a player's screen would show them.

#include <benchmark/benchmark.h>

/// Opens a hidden 1280x720 screen to draw on.
void open_screen();
struct DrawnFrame {
    double ms;         ///< until the driver has filled every pixel
    double handed_ms;  ///< until the game's thread has handed the whole frame to the driver
};

/// One frame run and drawn.
DrawnFrame drawn_frame();
/// Draws the warm-up frames, then one frame per iteration, and reports the median and the 99th percentile.
void measure_drawn_frames(benchmark::State& state);
