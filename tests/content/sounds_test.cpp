/*
 * Checks that each Cue below Cue::count yields a sound, then renders the recipes of the four
 * tables to samples to test their loudness and their ends.
 */
#include <algorithm>

#include "content/sounds/recipes.h"
#include "support/support.h"

namespace {

TEST(Sounds, EveryCueHasOne) {
    for (int cue = 0; cue < static_cast<int>(Cue::count); ++cue) EXPECT_TRUE(sound(Cue(cue))) << cue;
}

TEST(Sounds, AllAreAudibleNoneClipsAndNoLoopHasASeam) {
    for (const auto& table : {combat_recipes(), world_recipes(), interface_recipes(), music_recipes()}) {
        for (const Recipe& recipe : table) {
            synth::Tape tape(recipe.length, recipe.loops);
            recipe.record(tape);
            const std::vector<float> samples = tape.finish(recipe.peak);

            EXPECT_TRUE(std::ranges::all_of(samples, [](float s) { return std::abs(s) < 1; })) << recipe.name;
            EXPECT_GT(std::ranges::max(samples), 0.05f) << recipe.name;
            // A loop jumps from its last sample to its first, a one-shot to silence; at peak 0.5
            // the step may be 0.05.
            const float next = recipe.loops ? samples.front() : 0;
            EXPECT_NEAR(samples.back(), next, recipe.peak * 0.1f) << recipe.name;
        }
    }
}

}  // namespace
