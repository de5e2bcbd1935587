/*
 * Steps the voices of every playing source by real time and matches them to channels of the
 * current output. Each voice's own clock decides when it begins, wraps and ends, so sounds run
 * their course with no output at all. A channel is held only while a voice can be heard; when one
 * is needed again, it starts from the voice's clock. The audio functions at the end open, close
 * and drive this shared state.
 */
#include "platform/audio/mixer.h"

#include <cmath>

#include "platform/audio/audio.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/scene/game_time.h"
#include "platform/scene/object.h"

namespace {

constexpr float lowest_pitch = 0.01f;

std::unique_ptr<audio::Output> current_output;

const Object* find_listener() {
    if (const auto main = Camera::main()) return &main->object();
    for (const Camera* camera : Camera::all())
        if (!camera->orthographic) return &camera->object();
    return nullptr;
}

}  // namespace

void Mixer::connect(std::unique_ptr<audio::Output> (*open)()) {
    // Channels belong to the old output, so they are given back before it goes. With their channel
    // at 0, the voices start in the new output at the next step. The old output is destroyed
    // before `open` runs, as only one may exist at a time.
    for (SoundSource* source : playing)
        for (auto& voice : source->voices_) release(voice);
    current_output.reset();
    if (open) current_output = open();
}

audio::Output* Mixer::output() { return current_output.get(); }

// A voice holds a nonzero channel only while there is an output, so `current_output` is not null
// here. Clearing the number keeps a channel from being stopped twice.
void Mixer::release(SoundSource::Voice& voice) {
    if (voice.channel) current_output->stop(voice.channel);
    voice.channel = 0;
}

void Mixer::step() {
    const Object* listener = current_output ? find_listener() : nullptr;
    // Goes through a copy, because sources without voices are removed from the roster on the way.
    for (SoundSource* source : std::vector(playing.members())) {
        auto& voices = source->voices_;
        for (auto voice = voices.begin(); voice != voices.end();)
            voice = advance(*source, *voice, listener) ? voice + 1 : voices.erase(voice);
        if (voices.empty()) playing.remove(*source);
    }
}

// False once the voice has ended.
bool Mixer::advance(const SoundSource& source, SoundSource::Voice& voice, const Object* listener) {
    // Begins in the frame nearest to the delay's end. With frames of 0.1 seconds, a wait of 0.24
    // drops to 0.14 and 0.04, and the sound begins in the third step.
    if (voice.wait > game_time::real_delta / 2) {
        voice.wait -= game_time::real_delta;
        return true;
    }
    const float length = length_of(voice.sound);
    if (voice.played >= length) {
        // `loop` is read afresh here, so switching it off lets the current pass finish. The length
        // check keeps fmod from dividing by zero.
        if (!voice.is_clip || !source.loop || length <= 0) {
            release(voice);
            return false;
        }
        voice.played = std::fmod(voice.played, length);
    }
    if (current_output) sound(source, voice, listener);
    // Uses the same pitch floor as the output, so the two keep pace and a pitch of 0 or less still
    // moves the voice towards its end.
    voice.played += game_time::real_delta * std::max(source.pitch, lowest_pitch);
    return true;
}

void Mixer::sound(const SoundSource& source, SoundSource::Voice& voice, const Object* listener) {
    audio::Playback playback{.gain = std::min(source.volume, 1.0f) * voice.loudness,
                             .pitch = std::max(source.pitch, lowest_pitch),
                             .loop = voice.is_clip && source.loop};
    // A silenced voice gives up its channel while its clock runs on.
    if (muted || source.mute || playback.gain <= 0) return release(voice);
    if (source.positional && listener) {
        // The conjugate of a unit rotation is its inverse, so this turns the offset into the
        // listener's space without changing its length. For other sounds `place` stays zero, right
        // at the listener.
        playback.place = glm::conjugate(listener->rotation()) * (source.object().position() - listener->position());
        playback.full_distance = source.full_distance;
        playback.far_distance = source.far_distance;
        // Out of hearing it needs no channel; it keeps its time and is heard again on coming nearer.
        if (source.far_distance > 0 && glm::length(playback.place) >= source.far_distance) return release(voice);
    }
    if (voice.channel)
        current_output->adjust(voice.channel, playback);
    else
        voice.channel = current_output->start(voice.sound, static_cast<float>(voice.played), playback);
}

namespace audio {

void open_device() {
    Mixer::connect(&Output::open_device);
    if (!Mixer::output()) logs::warning("No sound device could be opened, so the game is silent");
}

void open_loopback() {
    Mixer::connect(&Output::open_loopback);
    if (!Mixer::output()) logs::error("The sound library has no loopback output");
}

void close() { Mixer::connect(nullptr); }

std::vector<float> mix(int frames) {
    // Starts as zeros, so without a loopback output the result is silence.
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    if (Output* output = Mixer::output()) output->render(samples);
    for (float& sample : samples)
        sample = std::clamp(sample, -1.0f, 1.0f);  // the limiter overshoots by a rounding error
    return samples;
}

void set_muted(bool muted) { Mixer::muted = muted; }

void step() { Mixer::step(); }

}  // namespace audio
