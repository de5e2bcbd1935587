/*
 * Mixes the menu's music through volume tweens on tracks that are started and left running. Menu1,
 * Menu2 and Levelselectionsound queue their fades and starts and return, while Stopall only lowers
 * volumes, so a track it has silenced must be raised again before it is heard.
 */
#include "menu/menusounds.h"

#include "platform/audio/sound_source.h"
#include "platform/tween/tween.h"
#include "upgrades/upgradepage.h"

namespace {

void play(Ref<Object> track, float delay = 0) { track->get<SoundSource>()->play(delay); }

/// Silences a track after `silence_delay`, and raises it over `time` after `delay`.
void bring_in(Ref<Object> track, float time, float delay = 0, float silence_delay = 0) {
    tween::volume(track, {.volume = 0, .time = 0.01f, .delay = silence_delay});
    tween::volume(track, {.volume = 1, .time = time, .delay = delay});
}

}  // namespace

void Menusounds::on_start() {
    if (Upgradepage::Isfromlevel)
        Levelselectionsound();
    else
        Menu1();
}

// Clicks share one source, so the clip is swapped before each play; Clipnumber indexes Clips and
// must be one of the Click values.
void Menusounds::Playbuttonsound(int Clipnumber) {
    Buttonsound->get<SoundSource>()->clip = Clips[Clipnumber];
    play(Buttonsound);
}

void Menusounds::Stopall(float delay) {
    for (auto track : {Menubg, Menuintro2, Flagsound, Levelselbg})
        tween::volume(track, {.volume = 0, .time = 0.15f, .delay = delay});
}

void Menusounds::Levelselectionsound() {
    bring_in(Levelselbg, 0.15f, 2, 2);
    bring_in(Levelpopupopen, 0.15f, 2.5f, 2.5f);
    play(Levelselbg, 2.5f);
}

void Menusounds::Menu1() {
    bring_in(Menubg, 1);
    bring_in(Menuintro, 0.1f);
    tween::volume(Menuintro, {.volume = 0, .time = 0.1f, .delay = 2});
    tween::volume(Flagsound, {.volume = 0, .time = 0.1f});
    tween::volume(Flagsound, {.volume = 1, .time = 0.1f, .delay = 2});
    for (auto track : {Menubg, Menuintro, Flagsound}) play(track);
    play(Menuintro2, 2.25f);
}

void Menusounds::Menu2() {
    bring_in(Menubg, 1, 2);
    bring_in(Menuintro2, 1, 2.75f);
    bring_in(Flagsound, 1, 2.75f);
    for (auto track : {Menubg, Flagsound, Menuintro2}) play(track);
}
