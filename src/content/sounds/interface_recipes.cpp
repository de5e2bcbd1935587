/*
 * Builds the table of recipes for the interface's cues. A row gives its cue, name, length in
 * seconds, peak and a function that fills a Tape with voices. notes and fanfare return closures
 * that hold their own copy of the numbers, so a row can be recorded long after the call that made
 * it. Whatever a voice sounds past the row's length is cut, as none of these rows loops.
 */
#include "content/sounds/recipes.h"

using namespace synth;

namespace {

/// Chimes, one after the other.
auto notes(std::vector<int> numbers, float gap, float decay) {
    return [=](Tape& t) {
        t.add(clack(0, 3000, 0.5f));
        float at = 0;
        for (const int number : numbers) {
            t.add(chime(at, note(number), decay));
            // A gap shorter than the ring lets the chimes overlap: purchase starts its four at 0,
            // 0.06, 0.12 and 0.18 s, and each would ring for about 0.6 s.
            at += gap;
        }
    };
}

void refuse(Tape& t) {
    for (const float at : {0.0f, 0.13f})
        t.add({.at = at, .shape = Shape::square, .pitch = {140}, .hold = 0.07f, .decay = 0.015f, .low_pass = {900}});
}

void stamp(Tape& t) {
    t.add(thump(0, 55, 0.12f));
    t.add({.decay = 0.04f, .low_pass = {2500, 500}});
    // The echo repeats only what is already on the tape, so it comes last.
    t.echo(0.11f, 0.3f);
}

/// Brass chords over drums. The last one is held.
auto fanfare(std::vector<std::vector<int>> chords, float gap, float brightness) {
    return [=](Tape& t) {
        float at = 0;
        for (const auto& chord : chords) {
            // Compares addresses, not contents, so an earlier chord equal to the last one isn't
            // held too. The loop must go by reference for this to work.
            const bool last = &chord == &chords.back();
            t.add(thump(at, 52, last ? 0.35f : 0.1f, 1.6f));
            for (const int number : chord)
                for (const float detune : {0.997f, 1.003f})
                    t.add({.at = at,
                           .shape = Shape::saw,
                           .pitch = {note(number) * detune},
                           .gain = 0.3f,
                           .attack = 0.03f,
                           .hold = last ? 0.7f : gap * 0.6f,
                           .decay = last ? 0.45f : 0.06f,
                           .low_pass = {500, brightness, 0.15f}});
            at += gap;
        }
        t.echo(0.21f, 0.3f);
    };
}

}  // namespace

std::vector<Recipe> interface_recipes() {
    return {
        {Cue::click, "click", 0.12f, 0.25f, notes({81}, 0, 0.018f)},
        {Cue::back, "back", 0.2f, 0.22f, notes({76, 69}, 0.05f, 0.022f)},
        {Cue::select, "select", 0.3f, 0.25f, notes({74, 81}, 0.055f, 0.04f)},
        {Cue::purchase, "purchase", 0.7f, 0.3f, notes({81, 86, 90, 93}, 0.06f, 0.1f)},
        {Cue::refuse, "refuse", 0.33f, 0.2f, refuse},
        {Cue::whoosh, "whoosh", 0.6f, 0.2f,
         [](Tape& t) {
             t.add(rush(0, 0.16f, {400, 2600, 0.4f}, 1, 0.5f));
         }},
        {Cue::stamp, "stamp", 0.8f, 0.55f, stamp},
        {Cue::tick, "tick", 0.06f, 0.14f, notes({93}, 0, 0.008f)},
        {Cue::heal, "heal", 1, 0.25f, notes({69, 73, 76, 81, 85}, 0.07f, 0.14f)},
        {Cue::headshot, "headshot", 0.8f, 0.3f, notes({86, 93}, 0.07f, 0.14f)},
        {Cue::victory, "victory", 3.2f, 0.45f,
         fanfare({{46, 58, 62, 65}, {48, 60, 64, 67}, {48, 60, 64, 72}, {38, 50, 62, 66, 69, 74}}, 0.27f, 3200)},
        {Cue::defeat, "defeat", 3.2f, 0.4f,
         fanfare({{43, 55, 58, 62}, {45, 52, 57, 61}, {38, 50, 53, 57}}, 0.5f, 1000)},
        {Cue::menu_intro, "menu intro", 4, 0.4f, fanfare({{38, 50}, {41, 53, 57}, {38, 50, 57, 62, 65}}, 0.75f, 1700)},
    };
}
