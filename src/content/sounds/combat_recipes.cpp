/*
 * Describes the sounds of combat as functions that put layers on a Tape, and lists them by Cue in
 * combat_recipes. shot, impact and blast take numbers and return such a function, so one design
 * serves several cues; the others paint a single sound, several of them out of rack. Within a
 * function the order of calls counts, since saturate and echo stand between or after the layers.
 */
#include "content/sounds/recipes.h"

using namespace synth;

namespace {

/// A crack, a body and a tail that comes back off the walls.
auto shot(float crack, float body, float weight, float tail) {
    // Captured by value, because the returned function outlives the parameters.
    return [=](Tape& t) {
        // The filters follow the crack: the assault shot's 4200 gives a low-pass of 12600 and a
        // high-pass of 1400, so a duller gun needs only one lower number.
        t.add({.gain = 1.2f, .decay = 0.008f, .low_pass = {crack * 3}, .high_pass = crack / 3});
        t.add({.gain = 2, .decay = weight, .low_pass = {crack, 400, weight * 3}});
        t.add(thump(0, body, weight, 1.2f));
        t.saturate(2);
        // The tail is added after saturate, and the echo comes last. Its first argument grows with
        // the tail, from 0.095 for the assault shot to 0.26 for the heavy sniper shot.
        t.add({.gain = 0.5f, .attack = 0.03f, .decay = tail, .low_pass = {1800, 300, tail * 3}, .high_pass = 70});
        t.echo(0.05f + tail / 2, 0.25f);
    };
}

void silenced(Tape& t) {
    t.add({.decay = 0.03f, .low_pass = {3500, 700, 0.06f}, .high_pass = 300});
    t.add(thump(0, 130, 0.025f, 0.5f));
    // A small metallic knock just after the muffled shot, in place of the echo that the open shots
    // have.
    t.add(clack(0.045f, 3200, 0.25f));
}

/// Metal sliding, then locking.
void rack(Tape& t, float at, float pitch) {
    // The slide starts at `at`, and the lock follows 0.08 and 0.1 later, the second knock at half
    // the pitch. A rack at 0.6 therefore knocks at 0.68 and 0.7.
    t.add(rush(at, 0.06f, {pitch, pitch * 1.5f}, 0.2f, 0.6f));
    t.add(clack(at + 0.08f, pitch));
    t.add(clack(at + 0.1f, pitch * 0.5f, 0.8f));
    t.add(thump(at + 0.08f, 170, 0.015f, 0.4f));
}

void bolt(Tape& t) {
    rack(t, 0.02f, 2600);
    // The return stroke is pitched higher than the opening one, which tells the two apart.
    rack(t, 0.28f, 3300);
}

void reload(Tape& t) {
    t.add(clack(0.05f, 2400, 0.7f));
    t.add(rush(0.1f, 0.12f, {1500}, 0.25f));
    rack(t, 0.6f, 1500);
    rack(t, 1.0f, 2800);
    // The last knock falls at 1.27; a later rack must still fit within the 1.55 given in the
    // recipe.
    rack(t, 1.17f, 3400);
}

void draw_gun(Tape& t) {
    t.add(rush(0, 0.1f, {900, 2200}, 0.5f));
    rack(t, 0.14f, 2200);
}

void ricochet(Tape& t) {
    t.add(clack(0, 4000));
    t.add({.shape = Shape::triangle, .pitch = {3400, 1100, 0.5f}, .gain = 0.3f, .attack = 0.01f, .decay = 0.1f});
}

void bullet_flight(Tape& t) {
    // The rush climbs while the low sine beneath it sinks.
    t.add(rush(0, 0.7f, {500, 2400, 2}, 1, 0.75f));
    t.add({.shape = Shape::sine, .pitch = {95, 45, 2}, .gain = 0.4f, .attack = 0.1f, .hold = 0.6f, .decay = 0.4f});
}

auto impact(float body, float colour, float decay) {
    return [=](Tape& t) {
        t.add(thump(0, body, decay));
        // The noise dies sooner than the thump, at 0.7 of its decay, and its low-pass falls to a
        // third: the body hit goes from 1100 to about 367.
        t.add({.gain = 1.4f, .decay = decay * 0.7f, .low_pass = {colour, colour / 3}, .high_pass = 120});
        t.saturate(1.5f);
    };
}

void hit_metal(Tape& t) {
    t.add(clack(0, 5000));
    // The pitches are not whole multiples of the lowest, so they ring as metal and not as one
    // note. Dividing 70 by the pitch shortens the high ones: 0.084 at 830, 0.02 at 3470. The loop
    // variable must stay a float, as the list holds integers and 70 / 830 would then be 0.
    for (const float pitch : {830, 1370, 2210, 3470}) t.add(chime(0, pitch, 70 / pitch, 0.3f));
}

auto blast(float rumble, int debris) {
    return [=](Tape& t) {
        t.add({.gain = 2.5f, .decay = 0.2f, .low_pass = {5000, 250, 0.4f}});
        t.add({.gain = 6, .attack = 0.02f, .decay = rumble, .low_pass = {320, 80, rumble * 2}});
        t.add(thump(0, 42, 0.3f, 1.5f));
        t.saturate(1.6f);
        // Debris is scattered from 0.2 up to 2.5 times the rumble: 1.375 for the explosion's 22
        // pieces, 2.375 for the collapse's 90. Each piece draws its own time, pitch and loudness.
        for (int i = 0; i < debris; ++i)
            t.add(clack(t.random.real(0.2f, rumble * 2.5f), t.random.real(500, 2800), t.random.real(0.05f, 0.3f)));
        t.echo(0.23f, 0.25f);
    };
}

}  // namespace

std::vector<Recipe> combat_recipes() {
    // shot, impact and blast are called while the list is built and only return the function to
    // store; silenced, bolt and the like are stored uncalled.
    return {
        {Cue::assault_shot, "assault shot", 0.5f, 0.55f, shot(4200, 105, 0.035f, 0.09f)},
        {Cue::heavy_assault_shot, "heavy assault shot", 0.6f, 0.6f, shot(3200, 80, 0.05f, 0.12f)},
        {Cue::sniper_shot, "sniper shot", 1.5f, 0.7f, shot(5200, 70, 0.07f, 0.3f)},
        {Cue::heavy_sniper_shot, "heavy sniper shot", 2, 0.75f, shot(4200, 50, 0.11f, 0.42f)},
        {Cue::shotgun_shot, "shotgun shot", 1, 0.7f, shot(2400, 62, 0.1f, 0.2f)},
        {Cue::silenced_shot, "silenced shot", 0.25f, 0.4f, silenced},
        {Cue::enemy_shot, "enemy shot", 0.5f, 0.28f, shot(1900, 135, 0.028f, 0.1f)},
        {Cue::bolt, "bolt", 0.55f, 0.35f, bolt},
        {Cue::reload, "reload", 1.55f, 0.38f, reload},
        {Cue::empty_gun, "empty gun", 0.1f, 0.3f, [](Tape& t) { t.add(clack(0, 3000)); }},
        {Cue::draw_gun, "draw gun", 0.4f, 0.28f, draw_gun},
        {Cue::scope, "scope", 0.22f, 0.2f, [](Tape& t) { rack(t, 0, 1700); }},
        {Cue::ricochet, "ricochet", 0.5f, 0.25f, ricochet},
        {Cue::whizz, "whizz", 0.3f, 0.22f,
         [](Tape& t) {
             t.add(rush(0, 0.06f, {5000, 1200, 0.25f}, 1, 0.85f));
         }},
        {Cue::bullet_flight, "bullet flight", 2.4f, 0.45f, bullet_flight},
        {Cue::hit_body, "body hit", 0.3f, 0.45f, impact(85, 1100, 0.045f)},
        {Cue::hit_metal, "metal hit", 0.4f, 0.28f, hit_metal},
        {Cue::hit_stone, "stone hit", 0.2f, 0.28f, impact(160, 6000, 0.025f)},
        {Cue::hit_wood, "wood hit", 0.2f, 0.3f, impact(230, 2200, 0.028f)},
        {Cue::punch, "punch", 0.35f, 0.6f, impact(62, 1800, 0.06f)},
        {Cue::stab, "stab", 0.3f, 0.5f, impact(110, 4500, 0.05f)},
        {Cue::swish, "swish", 0.4f, 0.35f,
         [](Tape& t) {
             t.add(rush(0, 0.1f, {600, 3200, 0.2f}, 1, 0.6f));
         }},
        {Cue::explosion, "explosion", 2.6f, 0.8f, blast(0.55f, 22)},
        {Cue::collapse, "collapse", 3.5f, 0.7f, blast(0.95f, 90)},
    };
}
