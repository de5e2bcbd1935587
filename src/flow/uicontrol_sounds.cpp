/*
 * Starts, loops and fades the sounds of the mission interface. Clips go through play_on, which
 * skips an object that is null or has no sound source and reports whether the clip started. The
 * mute flag is tested where one-shot and helicopter clips start, while the two background tracks
 * start regardless of it. Fades are separate volume tweens on the objects that carry the sources.
 */
#include "flow/pausescreen.h"
#include "flow/showlevels.h"
#include "flow/uicontrol.h"
#include "platform/audio/sound_source.h"
#include "platform/tween/tween.h"
#include "player/player.h"

namespace {

Ref<SoundSource> source_of(Ref<Object> object) { return object ? object->get<SoundSource>() : nullptr; }

/// False if the object has no sound source.
bool play_on(Ref<Object> object, const Sound& clip, bool loop) {
    const auto source = source_of(object);
    if (!source) return false;
    source->play(clip, loop);
    return true;
}

bool play_ambience(Ref<Object> helicopter, const Sound& clip) {
    return helicopter && helicopter->active() && !Pausescreen::Ismute && play_on(helicopter, clip, true);
}

}  // namespace

void UIcontrol::play_sound(const Sound& sound) {
    if (!Pausescreen::Ismute) play_on(object(), sound, false);
}

void UIcontrol::Initialreloadsound() { play_sound(Initialreload); }

void UIcontrol::Normalsound() { play_on(Bgsoundobj, Playareanormalsound, true); }

void UIcontrol::Fastracksound() {
    if (play_on(Bgsoundobj, Playareafasttracksound, true) && Showlevelref)
        tween::volume(Showlevelref->object(), {.volume = 1, .time = 1});
}

void UIcontrol::Showfinalsound() {
    if (Pausescreen::Ismute) return;
    // Mutesound may have left this source at volume 0, so the volume goes back to 1 before the
    // clip starts.
    tween::volume(object(), {.volume = 1, .time = 0});
    play_sound(Completesound);
}

void UIcontrol::Mutesound() {
    const Ref<Object> theme = Showlevelref ? &Showlevelref->object() : nullptr;
    for (auto source : {Ref<Object>(object()), Bgsoundobj, theme, Helipadobj})
        if (source) tween::volume(source, {.volume = 0, .time = 1});
}

void UIcontrol::Resumesound() {
    tween::volume(object(), {.volume = 1, .time = 1});
    tween::volume(Bgsoundobj, {.volume = 1, .time = 1});
    tween::volume(_player->Playersoundsobj, {.volume = 1, .time = 0.01f});
}

void UIcontrol::Helipadinside() {
    // A Heliout still pending from Helipadoutside would replace the inside clip up to a second
    // later. It is cancelled only if the inside clip really started.
    if (play_ambience(Helipadobj, Heliinside)) cancel(&UIcontrol::Heliout);
}

void UIcontrol::Helipadoutside() {
    if (source_of(Helipadobj)) after(1, &UIcontrol::Heliout);
}

void UIcontrol::Heliout() { play_ambience(Helipadobj, Helioutside); }
