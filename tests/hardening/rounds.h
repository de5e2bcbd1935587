#pragma once

#include <fmt/core.h>

#include <string>

#include "platform/device/settings.h"
#include "platform/scene/scenes.h"
#include "playtest/autoplayer/menu_player.h"
#include "playtest/driver.h"

/// From the menu, starts a level by touches, dismisses its text, and goes home by the pause panel, as a player who
/// changed their mind would.
inline void start_and_leave(Driver& game, int level = 1) {
    enter_level(game, level);
    game.until_shown("Okbtn");
    game.tap("Okbtn");
    game.until_touchable("Pausebutton", 5);
    game.tap("Pausebutton");
    game.until_touchable("Home", 5);
    game.tap("Home");
    game.until_scene("Menu", 20);
}
