#include "player/playersounds.h"

#include "platform/audio/sound_source.h"

bool Playersounds::play(const Sound& clip, bool loop) {
    const auto source = object().get<SoundSource>();
    if (!source) return false;
    source->play(clip, loop);
    return true;
}

void Playersounds::Normalbreathsound() {
    if (!object().get<SoundSource>()) return;
    // Every settling into cover calls this again: one timer is enough, however long the mission.
    cancel(&Playersounds::Normalbreathsound);
    after(3, &Playersounds::Normalbreathsound);
}

void Playersounds::Fastbreathsound() {
    if (play(Fastbreath, false)) after(2, &Playersounds::Fastbreathsound);
}

void Playersounds::Footstepssound() {
    if (play(Footsteps, true)) cancel_all();
}

void Playersounds::Slidesound() {
    if (play(Slide, false)) cancel_all();
}
