#pragma once

#include "platform/audio/sound.h"
#include "platform/scene/behaviour.h"

/// The sounds of the player's body, on its object's sound source.
class Playersounds : public Behaviour {
public:
    static inline Ref<Playersounds> Mee;
    Sound Fastbreath, Footsteps, Slide;

    /// Calm breathing is silent; only its timer runs.
    void Normalbreathsound();
    void Fastbreathsound();
    /// Loops until another sound replaces it.
    void Footstepssound();
    void Slidesound();

private:
    void on_create() override { Mee = this; }
    bool play(const Sound& clip, bool loop);
};
