#pragma once

#include <functional>

#include "content/sounds/sounds.h"
#include "content/sounds/synth.h"

struct Recipe {
    Cue cue;
    const char* name;
    float length;
    float peak;  ///< this is where the game's sounds are balanced against each other
    std::function<void(synth::Tape&)> record;
    bool loops = false;
};

std::vector<Recipe> combat_recipes();
std::vector<Recipe> world_recipes();
std::vector<Recipe> interface_recipes();
std::vector<Recipe> music_recipes();

// Voices that many recipes share.

/// A low knock.
inline synth::Voice thump(float at, float pitch, float decay, float gain = 1) {
    return {.at = at, .shape = synth::Shape::sine, .pitch = {pitch * 2.5f, pitch, 0.05f}, .gain = gain, .decay = decay};
}

/// A short, dry tick of metal or plastic.
inline synth::Voice clack(float at, float pitch, float gain = 1) {
    return {.at = at, .gain = gain, .decay = 0.012f, .low_pass = {pitch}, .high_pass = pitch / 3, .resonance = 0.8f};
}

/// Air or cloth that swells and dies away.
inline synth::Voice rush(float at, float swell, synth::Glide colour, float gain = 1, float resonance = 0.3f) {
    return {.at = at,
            .gain = gain,
            .attack = swell,
            .decay = swell * 0.6f,
            .low_pass = colour,
            .high_pass = 200,
            .resonance = resonance};
}

/// A clean note that rings on.
inline synth::Voice chime(float at, float pitch, float decay, float gain = 1) {
    return {
        .at = at, .shape = synth::Shape::triangle, .pitch = {pitch}, .gain = gain, .attack = 0.003f, .decay = decay};
}
