#pragma once

#include <fmt/core.h>

#include <string>

#include "platform/device/settings.h"
#include "platform/scene/scenes.h"
#include "playtest/autoplayer/menu_player.h"
#include "playtest/driver.h"
#include "results/checklevelstatus.h"

/// From the menu, starts a level by touches and goes home again, as a player who changed their mind would: by the
/// pause panel, or by the result page's Quit if the mission is over at once.
inline void start_and_leave(Driver& game, int level = 1) {
    enter_level(game, level);
    try {
        game.until_shown("Okbtn", 10);
        game.tap("Okbtn");
    } catch (const Failure&) {
        // A level without a text has no briefing to dismiss.
    }
    try {
        game.until_touchable("Pausebutton", 30);  // after the intro flight
    } catch (const Failure&) {
        game.until_touchable("Quit", 60);
        game.tap("Quit");
        game.until_scene("Menu", 20);
        return;
    }
    game.tap("Pausebutton");
    game.until_touchable("Home", 5);
    game.tap("Home");
    game.until_scene("Menu", 20);
}

/// Leaves the result page for the menu by its buttons, whatever the outcome.
inline void back_to_menu(Driver& game) {
    if (Checklevelstatus::Showgroup == "Levelcomplete") {
        game.until_touchable("Levelcontinue", 10);
        game.tap("Levelcontinue");
        game.until_touchable("Continue", 10);
        game.tap("Continue");
    } else {
        game.until_touchable("Quit", 10);
        game.tap("Quit");
    }
    game.until_scene("Menu", 20);
}
