#pragma once

#include <functional>
#include <string>
#include <vector>

#include "playtest/autoplayer/autoplayer.h"
#include "playtest/driver.h"

/// How one level of the campaign went.
struct LevelRun {
    int level = 0;
    int attempts = 0;
    float seconds = 0;  ///< of game time in the mission that was won
    float played = 0;   ///< of game time in all its missions, lost ones too
    int lives_waited = 0;
    int cash_before = 0, cash_after = 0;
    std::vector<std::string> bought;
};

/// Plays on from wherever the game is (a fresh install or a tutorial: through the tutorials; a mission: to its end),
/// then level after level from the highest unlocked one by touches, shopping on the loadout before each mission,
/// retrying after a loss and waiting for lives by moving the clock, until `last_level` is won.
/// Calls `on_level` as each level is won. Fails on a logged error, a level with no layout, a mission that does not end,
/// a level that is lost too often, or a purchase that the loadout refuses.
void play_campaign(Driver& game, int last_level, const std::function<void(const LevelRun&)>& on_level = {},
                   Marksmanship aim = Marksmanship::bodies);
