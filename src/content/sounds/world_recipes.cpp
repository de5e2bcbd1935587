/*
 * Builds the table of recipes for people, machines and places. cry and machine return closures
 * shaped by a few numbers, so that three cries and three machines share their code; the other
 * sounds are written out one by one. Random values come from the tape's own generator, which its
 * noise voices draw on too, so adding or moving a voice changes the values that follow it.
 */
#include "content/sounds/recipes.h"

using namespace synth;

namespace {

void footsteps(Tape& t) {
    for (int step = 0; step < 4; ++step) {
        // The steps lie a quarter of the tape apart, 0.32 s at a length of 1.28, so the gap across
        // the loop's seam equals the others.
        const float at = t.length() * static_cast<float>(step) / 4;
        t.add(thump(at, t.random.real(70, 90), 0.025f, 0.7f));
        t.add({.at = at + 0.015f, .gain = 0.6f, .decay = 0.03f, .low_pass = {t.random.real(1400, 2200)}});
        t.add(clack(at + 0.09f, 4200, 0.06f));
    }
}

void breath(Tape& t) {
    t.add(rush(0, 0.3f, {1100, 1500, 0.5f}, 0.6f, 0.5f));
    t.add(rush(0.65f, 0.22f, {1200, 600, 0.6f}, 1, 0.5f));
}

/// A man's voice on one vowel, given by its two formants.
auto cry(Glide pitch, float first, float second, float hold) {
    return [=](Tape& t) {
        for (const float formant : {first, second}) {
            // A high pass below the formant and a resonant low pass on it leave a narrow band. The
            // saw gives that band a pitch; the noise, sent through the same filters, gives it
            // breath.
            Voice throat{.shape = Shape::saw,
                         .pitch = pitch,
                         .attack = 0.025f,
                         .hold = hold,
                         .decay = 0.05f,
                         .low_pass = {formant, formant * 0.8f, hold * 3},
                         .high_pass = formant * 0.7f,
                         .resonance = 0.88f};
            t.add(throat);
            throat.shape = Shape::noise;
            t.add(throat);
        }
        // Saturation goes before the echo, so it bends the dry voice alone and not its
        // reflections.
        t.saturate(1.2f);
        t.echo(0.09f, 0.2f);
    };
}

void body_fall(Tape& t) {
    t.add(thump(0, 58, 0.06f));
    t.add(thump(0.14f, 72, 0.04f, 0.6f));
    t.add({.gain = 0.8f, .decay = 0.07f, .low_pass = {900}});
    t.add(clack(0.2f, 2600, 0.2f));
}

/// A machine that beats so many times in one loop.
auto machine(int beats, float body, float air) {
    return [=](Tape& t) {
        // Derived from the length, so that a whole number of beats fits the loop: 24 in 2 s is one
        // every 0.083 s.
        const float beat = t.length() / static_cast<float>(beats);
        for (int i = 0; i < beats; ++i) {
            const float at = beat * static_cast<float>(i);
            // Every other beat is weaker; an even count keeps that alternation unbroken across the
            // seam.
            t.add(thump(at, body, beat * 0.3f, i % 2 ? 0.4f : 0.5f));
            t.add({.at = at, .gain = 1.4f, .attack = beat * 0.1f, .decay = beat * 0.3f, .low_pass = {air}});
            t.add({.at = at, .gain = 0.06f, .attack = beat, .decay = beat, .low_pass = {air * 4}, .resonance = 0.8f});
        }
    };
}

void wind(Tape& t) {
    // A gust lasts 1.1 + 6 * 0.66, about 5 s, so several sound at once and the late ones carry
    // over into the loop's start.
    for (float at = 0; at < t.length(); at += 0.75f)
        t.add(rush(at, 1.1f, {t.random.real(300, 700), t.random.real(300, 900), 2}, t.random.real(0.5f, 1), 0.55f));
}

void beep(Tape& t, float at, float pitch) {
    t.add({.at = at, .shape = Shape::sine, .pitch = {pitch}, .attack = 0.004f, .hold = 0.08f, .decay = 0.012f});
}

void bomb_plant(Tape& t) {
    t.add(thump(0.1f, 120, 0.03f));
    t.add(clack(0.1f, 1800));
    for (int key = 0; key < 4; ++key) beep(t, 0.7f + 0.27f * static_cast<float>(key), t.random.real(1100, 1600));
    for (const float at : {2.1f, 2.25f}) beep(t, at, 2100);
}

void typing(Tape& t) {
    // The keys stop at 2 s on a tape of 2.3 s, which leaves the last clack room to ring out.
    for (float at = 0; at < 2; at += t.random.real(0.06f, 0.17f))
        t.add(clack(at, t.random.real(1800, 3400), t.random.real(0.5f, 1)));
}

void siren(Tape& t) {
    for (const float at : {0.0f, 0.55f})
        t.add({.at = at,
               .shape = Shape::saw,
               .pitch = {380, 680, 0.4f},
               .attack = 0.03f,
               .hold = 0.33f,
               .low_pass = {1800}});
    t.echo(0.19f, 0.35f);
}

}  // namespace

std::vector<Recipe> world_recipes() {
    return {
        {Cue::footsteps_loop, "footsteps", 1.28f, 0.3f, footsteps, true},
        {Cue::slide, "slide", 0.7f, 0.25f,
         [](Tape& t) {
             t.add(rush(0, 0.16f, {3800, 900, 0.6f}));
         }},
        {Cue::duck, "duck", 0.45f, 0.16f,
         [](Tape& t) {
             t.add(rush(0, 0.11f, {1700, 700, 0.3f}));
         }},
        {Cue::breath, "breath", 1.5f, 0.1f, breath},
        {Cue::shout, "shout", 0.7f, 0.35f, cry({165, 235, 0.15f}, 620, 1900, 0.2f)},
        {Cue::grunt, "grunt", 0.35f, 0.3f, cry({150, 100, 0.15f}, 560, 1050, 0.06f)},
        {Cue::death_cry, "death cry", 0.8f, 0.32f, cry({190, 85, 0.7f}, 740, 1150, 0.28f)},
        {Cue::body_fall, "body fall", 0.5f, 0.35f, body_fall},
        {Cue::rotor_loop, "rotor", 2, 0.35f, machine(24, 55, 620), true},
        // Through the cabin's walls the blades lose their slap and keep their beat.
        {Cue::cabin_rotor_loop, "cabin rotor", 2, 0.22f, machine(24, 46, 260), true},
        {Cue::engine_loop, "engine", 1, 0.25f, machine(36, 68, 380), true},
        {Cue::wind_loop, "wind", 6, 0.14f, wind, true},
        {Cue::beep, "beep", 0.2f, 0.25f, [](Tape& t) { beep(t, 0, 1950); }},
        {Cue::bomb_plant, "bomb plant", 2.8f, 0.3f, bomb_plant},
        {Cue::typing, "typing", 2.3f, 0.25f, typing},
        {Cue::alarm, "alarm", 1.7f, 0.25f, siren},
    };
}
