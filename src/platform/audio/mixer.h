#pragma once

// Private to the audio code.

#include <memory>

#include "platform/audio/output.h"
#include "platform/audio/sound_source.h"
#include "platform/scene/roster.h"

/// Keeps time for every voice, and gives those that can be heard a channel of the output.
struct Mixer {
    static inline Roster<SoundSource> playing;
    static inline bool muted = false;

    /// Changes the output, or does without one. The voices carry on from where they are.
    static void connect(std::unique_ptr<audio::Output> (*open)());
    static audio::Output* output();
    static void step();
    static void release(SoundSource::Voice& voice);

private:
    static bool advance(const SoundSource& source, SoundSource::Voice& voice, const Object* listener);
    static void sound(const SoundSource& source, SoundSource::Voice& voice, const Object* listener);
};
