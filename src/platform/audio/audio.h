#pragma once

#include <vector>

/// The sound output. Until one is opened the game runs silently.
namespace audio {

/// Opens the sound device; without one it logs a warning.
void open_device();
/// Opens an output that is heard only through `mix`. What is playing carries on in it.
void open_loopback();
void close();
/// The next so many stereo frames of the loopback output, left and right in turn.
std::vector<float> mix(int frames);

/// Silences everything, present and future, without changing any source.
void set_muted(bool muted);

/// For the engine.
void step();

}  // namespace audio
