/*
 * Gathers the four recipe tables into one array of sounds, indexed by cue, on the first call and
 * serves later calls from it.
 */
#include "content/sounds/sounds.h"

#include <array>

#include "content/sounds/recipes.h"

Sound sound(Cue cue) {
    static const auto sounds = [] {
        std::array<Sound, static_cast<std::size_t>(Cue::count)> all;
        for (const auto& table : {combat_recipes(), world_recipes(), interface_recipes(), music_recipes()}) {
            for (const Recipe& recipe : table) {
                // The recipe is captured by value, since the tables are gone once the loop ends.
                all[static_cast<std::size_t>(recipe.cue)] = make_sound(recipe.name, recipe.length, [recipe] {
                    synth::Tape tape(recipe.length, recipe.loops);
                    recipe.record(tape);
                    return tape.finish(recipe.peak);
                });
            }
        }
        return all;
    }();
    return sounds.at(static_cast<std::size_t>(cue));
}
