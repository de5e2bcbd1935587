#pragma once

// The loadout of a player who has come that far in the campaign, taken up on the loadout page by touches.

#include <string>

#include "missions/begin_mission.h"
#include "playtest/autoplayer/menu_player.h"

struct Loadout {
    int guns = 1;  ///< owned of each kind, the cheapest first; the last of them is taken up
    bool silencer = false;
    int medikits = 1;
};

/// Starts a level from the menu by touches, with the guns that the player owns taken up, and a silencer bought for the
/// rifle if asked.
inline void enter_with_loadout(Driver& game, int level, Loadout loadout) {
    settings::set_text("Isnotshown", "true");
    if (settings::get_int(Upgradepage::Levelsunlocked, 1) < level)
        settings::set_int(Upgradepage::Levelsunlocked, level);
    const std::string owned = std::string(loadout.guns, '1') + std::string(6 - loadout.guns, '0');
    settings::set_text(Upgradepage::Snippergunsunlocked, owned);
    settings::set_text(Upgradepage::Assaultgunsunlocked, owned);
    settings::set_int(Upgradepage::Medikitavailable, loadout.medikits);
    settings::set_int(Upgradepage::Earnedcash, 5000);
    game.until_scene("Menu");

    const auto press = [&](const std::string& name, float settle = 1.2f) {
        game.until_touchable(name, 10);
        game.tap(name);
        game.wait(settle);
    };
    enter_level(game, level, 120, [&] {
        const std::string last = std::to_string(loadout.guns);
        press("Sniperupgrade");
        press("Snp" + last);
        if (loadout.silencer) press("Silenceupgrade", 0.3f);
        press("Buy");  // takes it up, and goes back to the summary
        press("Assaultupgrade");
        press("Ast" + last);
        press("Buy");
    });
}
