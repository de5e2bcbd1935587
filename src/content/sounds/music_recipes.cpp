/*
 * Turns short text patterns into looping music. Each row of the table becomes a Tune, and loop
 * wraps it in a recipe whose length follows from the tempo. When the recipe is run, record walks
 * the patterns over 128 steps, lays down pad and lead, echoes them, and then adds bass and drums
 * dry. Chord roots and pattern digits are both counted in scale steps, so they are added first and
 * turned into a pitch at the end.
 */
#include <array>
#include <string_view>

#include "content/sounds/recipes.h"

using namespace synth;

namespace {

constexpr int steps_per_bar = 16;
constexpr int bars = 8;

/// Eight bars on four chords. A pattern has one character for each sixteenth and repeats; "." is a rest.
/// In the bass and the lead a digit is so many steps of the scale above the chord's root.
struct Tune {
    float tempo;
    int key;  ///< the note number of the bass's lowest root
    std::array<int, 7> scale;
    std::array<int, 4> chords;  ///< as steps of the scale, two bars each
    std::string_view kick, snare, hat, bass, lead;
    Shape lead_shape = Shape::triangle;
    float lead_decay = 0.2f;
    float brightness = 700;

    // A beat is four steps: at a tempo of 100 a step lasts 60 / 100 / 4 = 0.15 s.
    float step_length() const { return 60 / tempo / 4; }
    // Steps past the seventh carry into the next octave. With key 38 and the minor scale, step 9
    // at octave 0 is 38 + 3 + 12 = note 53. A negative step would index before the start of the
    // scale.
    float pitch(int step, int octave) const { return note(key + scale[step % 7] + 12 * (step / 7 + octave)); }
};

constexpr std::array minor{0, 2, 3, 5, 7, 8, 10};
constexpr std::array dorian{0, 2, 3, 5, 7, 9, 10};
constexpr std::array phrygian{0, 1, 3, 5, 7, 8, 10};
constexpr std::array desert{0, 1, 4, 5, 7, 8, 10};

// Stacks every other scale step into a triad. A voice lasts 0.5 + 1.4 + 6 * 0.15 = 2.8 bars while
// chords change every two, so each pad fades under the next and the last one runs over into the
// loop's start.
void add_pad(Tape& t, const Tune& tune, float at, int root) {
    const float bar = tune.step_length() * steps_per_bar;
    for (const int step : {0, 2, 4})
        for (const float detune : {0.996f, 1.004f})
            t.add({.at = at,
                   .shape = Shape::saw,
                   .pitch = {tune.pitch(root + step, 1) * detune},
                   .gain = 0.07f,
                   .attack = bar * 0.5f,
                   .hold = bar * 1.4f,
                   .decay = bar * 0.15f,
                   .low_pass = {tune.brightness * 0.6f, tune.brightness * 1.3f, bar * 2}});
}

void record(Tape& t, const Tune& tune) {
    // Calls play for each mark that isn't a rest, with its time, its scale step and whether it is
    // a capital X. A digit is added to the chord's root: '4' over chord 5 gives step 9. For an X
    // or x the step means nothing, and the drums ignore it. A pattern needs at least one
    // character, since its size is the divisor.
    const auto each_note = [&](std::string_view pattern, auto play) {
        for (int step = 0; step < bars * steps_per_bar; ++step)
            if (const char mark = pattern[step % pattern.size()]; mark != '.')
                play(static_cast<float>(step) * tune.step_length(), tune.chords[step / 32] + mark - '0', mark == 'X');
    };

    each_note("0...............................", [&](float at, int root, bool) { add_pad(t, tune, at, root); });
    each_note(tune.lead, [&](float at, int step, bool) {
        t.add({.at = at,
               .shape = tune.lead_shape,
               .pitch = {tune.pitch(step, 2)},
               .gain = 0.2f,
               .attack = 0.006f,
               .decay = tune.lead_decay,
               .low_pass = {tune.brightness * 4, tune.brightness * 1.5f, 0.3f}});
    });
    // Placed here, the echo takes in just the pad and the lead; further down it would smear the
    // bass and drums as well.
    t.echo(tune.step_length() * 3, 0.4f);

    each_note(tune.bass, [&](float at, int step, bool) {
        t.add({.at = at,
               .shape = Shape::saw,
               .pitch = {tune.pitch(step, 0)},
               .gain = 0.42f,
               .attack = 0.005f,
               .hold = tune.step_length() * 0.5f,
               .decay = tune.step_length() * 0.7f,
               .low_pass = {tune.brightness, 170, 0.2f},
               .resonance = 0.4f});
    });
    each_note(tune.kick,
              [&](float at, int, bool hard) { t.add(thump(at, hard ? 48 : 78, 0.09f, hard ? 0.85f : 0.45f)); });
    each_note(tune.snare, [&](float at, int, bool hard) {
        t.add({.at = at, .gain = hard ? 0.4f : 0.15f, .decay = 0.06f, .low_pass = {5500}, .high_pass = 700});
        t.add(thump(at, 180, 0.03f, hard ? 0.3f : 0.1f));
    });
    each_note(tune.hat, [&](float at, int, bool hard) {
        t.add({.at = at, .gain = hard ? 0.13f : 0.06f, .decay = 0.02f, .high_pass = 7000});
    });
}

Recipe loop(Cue cue, const char* name, float peak, const Tune& tune) {
    // The closure copies the tune because the argument is a temporary in the table below; the
    // string views stay valid, as they point at literals. At a tempo of 100 the loop is 0.15 * 16
    // * 8 = 19.2 s long.
    return {cue, name, tune.step_length() * steps_per_bar * bars, peak, [tune](Tape& t) { record(t, tune); }, true};
}

}  // namespace

std::vector<Recipe> music_recipes() {
    // Tempo, key, scale, chords; kick, snare, hat; bass, lead; the lead's sound.
    // clang-format off
    return {
        loop(Cue::menu_music, "menu music", 0.34f,
             {100, 38, minor, {0, 5, 2, 6}, "X.....x.X.......", "....X.......X..x", "x.X.",
              "0.00..0.0.00..4.", "4..2..0.4..7....4..2..0.2..1....", Shape::saw, 0.22f, 800}),
        loop(Cue::map_music, "map music", 0.28f,
             {92, 36, dorian, {0, 3, 0, 6}, "X.......X.x.....", "....x..x....x.xx", "..x.",
              "0..0..0.....4.0.", "0.4.7.4.2.4.7.9.", Shape::triangle, 0.16f}),
        loop(Cue::calm_music, "calm music", 0.15f,
             {84, 33, minor, {0, 0, 5, 4}, "X..x............", ".", "....x...",
              "0.....0.........", "7...........4.......8...........", Shape::sine, 0.5f, 500}),
        loop(Cue::combat_music, "combat music", 0.27f,
             {138, 38, phrygian, {0, 0, 1, 6}, "X..xX...X.x.X...", "....X.......X.xx", "xxXx",
              "0.000.000.001.00", "0..0..4.0..0..3.0..0..4.5.4.3.1.", Shape::saw, 0.09f, 1100}),
        loop(Cue::shipyard_music, "shipyard music", 0.16f,
             {96, 38, minor, {0, 0, 5, 6}, "X.......x.......", "............x...", "..x.",
              "0..0....0..0....", "4.......2...0...............1..."}),
        loop(Cue::desert_music, "desert music", 0.16f,
             {104, 38, desert, {0, 0, 1, 0}, "X..x..x.X...x.x.", "......x.......x.", "x...",
              "0.....0.0.......", "4.5.4.2.1...2...0...............", Shape::saw, 0.13f}),
        loop(Cue::snow_music, "snow music", 0.15f,
             {76, 38, minor, {0, 5, 3, 4}, "X...............", ".", "........x...",
              "0.......0.....0.", "7...9...4.......8...7...........", Shape::sine, 0.6f, 550}),
        loop(Cue::city_music, "city music", 0.16f,
             {110, 33, minor, {0, 5, 3, 4}, "X...X...X...X...", "....x.......x...", "..X.",
              "0.0.7.0.0.0.7.0.", "4..7..9.........", Shape::square, 0.12f}),
        loop(Cue::jungle_music, "jungle music", 0.16f,
             {116, 36, dorian, {0, 0, 3, 6}, "X.xx.x..X.x..xx.", "............x...", "xx.x",
              "0..0..0...0.....", "0..2..4...7.4...................", Shape::sine, 0.1f}),
    };
    // clang-format on
}
