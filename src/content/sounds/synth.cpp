/*
 * Mixes synthesised voices into a buffer of samples. Tape::add renders a voice sample by sample:
 * the oscillator goes through the low pass, then the high pass, then the envelope, and is summed
 * onto what is there. echo and saturate rework the whole buffer, so voices added after them are
 * left untouched. finish scales the result and gives the buffer away, so it is the last call on a
 * Tape.
 */
#include "content/sounds/synth.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/sound.h"

namespace synth {
namespace {

constexpr float tick = 1.0f / sample_rate;
// Six decays leave e^-6, about 0.25% of the level, so a voice can stop there without a click.
constexpr float decays_until_silent = 6;

std::size_t samples_in(float time) { return static_cast<std::size_t>(std::lround(time * sample_rate)); }

/// Follows a Glide, one sample at a time.
class Glider {
public:
    explicit Glider(Glide glide) : value_(glide.from), goal_(glide.to), rate_(1 - std::exp(-3 * tick / glide.time)) {}

    float next() { return value_ += (goal_ - value_) * rate_; }

private:
    float value_, goal_, rate_;
};

/// A two-pole filter that stays stable at any cut-off.
class Filter {
public:
    void tune(float cut_off, float resonance) {
        // The tangent grows without bound towards half the sample rate, so the cut-off is held to
        // 0.45 of it.
        slope_ = std::tan(pi * std::min(cut_off * tick, 0.45f));
        damping_ = 1.414f * (1 - 0.95f * resonance);
        scale_ = 1 / (1 + slope_ * (slope_ + damping_));
    }

    float high(float input) {
        const float high = (input - (damping_ + slope_) * band_state_ - low_state_) * scale_;
        const float band = band_state_ + slope_ * high;
        low_ = low_state_ + slope_ * band;
        band_state_ = band + slope_ * high;
        low_state_ = low_ + slope_ * band;
        return high;
    }

    float low(float input) {
        // One call advances the state by a sample and yields both outputs, so a Filter is fed
        // through either high or low, once per sample.
        high(input);
        return low_;
    }

private:
    float slope_ = 0, damping_ = 0, scale_ = 0, band_state_ = 0, low_state_ = 0, low_ = 0;
};

float wave(Shape shape, float phase, Random& random) {
    switch (shape) {
        case Shape::sine: return std::sin(2 * pi * phase);
        case Shape::triangle: return 4 * std::abs(phase - 0.5f) - 1;
        case Shape::saw: return 2 * phase - 1;
        case Shape::square: return phase < 0.5f ? 1 : -1;
        case Shape::noise: return random.real(-1, 1);
    }
    return 0;
}

}  // namespace

float note(int number) { return 440 * std::exp2(static_cast<float>(number - 69) / 12); }

Tape::Tape(float length, bool loops) : samples_(samples_in(length)), loops_(loops) {}

float Tape::length() const { return static_cast<float>(samples_.size()) * tick; }

void Tape::add(const Voice& voice) {
    const std::size_t start = samples_in(voice.at), rising = samples_in(voice.attack);
    const std::size_t falls_from = rising + samples_in(voice.hold);
    const std::size_t count = falls_from + samples_in(voice.decay * decays_until_silent);
    const float fall = std::exp(-tick / voice.decay);

    Glider pitch(voice.pitch), cut_off(voice.low_pass);
    Filter low, high;
    high.tune(voice.high_pass, 0);
    float phase = 0, level = 1;
    for (std::size_t i = 0; i < count && (loops_ || start + i < samples_.size()); ++i) {
        if (const float now = cut_off.next(); i % 32 == 0) low.tune(now, voice.resonance);
        phase += pitch.next() * tick;
        if (phase >= 1) phase -= 1;
        if (i >= falls_from) level *= fall;
        // With no attack the first branch is never taken, so nothing is divided by zero.
        const float envelope = i < rising ? static_cast<float>(i) / static_cast<float>(rising) : level;
        samples_[(start + i) % samples_.size()] +=
            voice.gain * envelope * high.high(low.low(wave(voice.shape, phase, random)));
    }
}

void Tape::echo(float delay, float feedback) {
    std::vector<float> wall(samples_in(delay));
    const std::vector<float> dry = samples_;
    float dulled = 0;
    std::size_t place = 0;
    // A loop is run through twice, so that its start carries the echo of its end.
    for (int pass = loops_ ? 2 : 1; pass > 0; --pass) {
        // The wall keeps its contents between passes while the input is the dry copy, so the
        // second pass replaces the first instead of piling onto it. The delay must come to at
        // least one sample.
        for (std::size_t i = 0; i < dry.size(); ++i, place = (place + 1) % wall.size()) {
            // The tiny constant keeps the fading value out of the denormal range, where arithmetic
            // can be very slow.
            dulled += (wall[place] - dulled) * 0.25f + 1e-20f;
            wall[place] = samples_[i] = dry[i] + dulled * feedback;
        }
    }
}

void Tape::saturate(float drive) {
    for (float& sample : samples_) sample = std::tanh(sample * drive);
}

std::vector<float> Tape::finish(float peak) {
    float largest = 1e-6f;
    for (const float sample : samples_) largest = std::max(largest, std::abs(sample));
    const float fade_out = static_cast<float>(samples_.size()) / 8;
    // A one-shot fades to zero over its last eighth: of 8000 samples, number 7499 is scaled by 500
    // / 1000.
    for (std::size_t i = 0; i < samples_.size(); ++i)
        samples_[i] *= peak / largest * (loops_ ? 1 : std::min(1.0f, (samples_.size() - 1 - i) / fade_out));
    return std::move(samples_);
}

}  // namespace synth
