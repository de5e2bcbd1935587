/*
 * Keeps a source's list of voices and enters the source in the mixer's roster while it has any.
 * The mixer advances the voices and removes those that end.
 */
#include "platform/audio/sound_source.h"

#include "platform/audio/mixer.h"

void SoundSource::play(float delay) {
    // At most one voice is the clip's; it is replaced while voices from `play_once` carry on. This
    // happens even if `begin` then refuses a null clip.
    const auto earlier = std::ranges::find(voices_, true, &Voice::is_clip);
    if (earlier != voices_.end()) {
        Mixer::release(*earlier);
        voices_.erase(earlier);
    }
    begin({.sound = clip, .is_clip = true, .wait = delay});
}

void SoundSource::play(const Sound& sound, bool looped) {
    clip = sound;
    loop = looped;
    play();
}

void SoundSource::play_once(const Sound& sound, float loudness) { begin({.sound = sound, .loudness = loudness}); }

void SoundSource::stop() {
    for (Voice& voice : voices_) Mixer::release(voice);
    voices_.clear();
    Mixer::playing.remove(*this);
}

void SoundSource::on_enable() {
    if (play_on_enable) play();
}

void SoundSource::begin(Voice voice) {
    if (!live() || !voice.sound) return;
    voices_.push_back(std::move(voice));
    // Removed before it is added, so a source with several voices is listed once.
    Mixer::playing.remove(*this);
    Mixer::playing.add(*this);
}
