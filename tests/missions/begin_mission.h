#pragma once

#include "playtest/shortcut.h"

/// Opens a level and dismisses its text, so that the player has the controls.
inline void begin_mission(Driver& game, int level = 1) {
    open_level(game, level);
    game.until_shown("Okbtn");
    game.tap("Okbtn");
    game.wait(2);
}
