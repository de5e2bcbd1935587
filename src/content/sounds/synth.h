#pragma once

#include <vector>

#include "platform/random.h"

/// A small synthesiser. Times are seconds and pitches are hertz.
namespace synth {

enum class Shape { sine, triangle, saw, square, noise };

/// A value that moves from `from` to `to`, most of the way within `time`.
struct Glide {
    float from = 0;
    float to = from;
    float time = 0.1f;
};

/// One oscillator through two filters and an envelope.
struct Voice {
    float at = 0;
    Shape shape = Shape::noise;
    Glide pitch{440};
    float gain = 1;
    float attack = 0.001f;
    float hold = 0;
    float decay = 0.05f;  ///< the time in which it falls to about a third
    Glide low_pass{16000};
    float high_pass = 20;
    float resonance = 0;  ///< of the low pass, 0 up to 1
};

/// A sound being put together. In a loop, whatever runs past the end comes round to the start, so there is no seam.
class Tape {
public:
    Tape(float length, bool loops);

    float length() const;
    void add(const Voice& voice);
    /// Repeats all that is there, duller each time, as walls do.
    void echo(float delay, float feedback);
    /// Rounds off the peaks, which makes a sound denser.
    void saturate(float drive);
    /// The samples, with their largest at `peak`.
    std::vector<float> finish(float peak);

    Random random{7};

private:
    std::vector<float> samples_;
    bool loops_;
};

/// The pitch of a note: 69 is the A of 440 Hz, and each step is a semitone.
float note(int number);

}  // namespace synth
