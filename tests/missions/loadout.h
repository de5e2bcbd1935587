#pragma once

// The loadout of a player who has come that far in the campaign, shopped for on the loadout page by touches.

#include <string>

#include "missions/begin_mission.h"
#include "playtest/autoplayer/menu_player.h"
#include "playtest/campaign/shopper.h"

struct Loadout {
    int guns = 0;  ///< owned of each kind, the cheapest first; none keeps what the install owns
    int cash = 0;  ///< saved up, for the shopper to spend
    int medikits = 1;
    bool after_loss = false;  ///< he lost a try at the level, so he buys armor too
};

/// Enough for the second rifle and the second and third assault guns, some of their upgrades, a medikit and a knife,
/// and armor after a lost try.
constexpr Loadout late_savings{.cash = 55000, .after_loss = true};

/// Starts a level from the menu by touches with what the player owns and has saved, shopping first as the campaign
/// does: the best guns owned taken up, what the briefing calls for (a silencer for a silent mission), then what the
/// cash allows.
inline void enter_with_loadout(Driver& game, int level, Loadout loadout) {
    settings::set_text("Isnotshown", "true");
    if (settings::get_int(Upgradepage::Levelsunlocked, 1) < level)
        settings::set_int(Upgradepage::Levelsunlocked, level);
    if (loadout.guns > 0) {
        const std::string owned = std::string(loadout.guns, '1') + std::string(6 - loadout.guns, '0');
        settings::set_text(Upgradepage::Snippergunsunlocked, owned);
        settings::set_text(Upgradepage::Assaultgunsunlocked, owned);
    }
    settings::set_int(Upgradepage::Medikitavailable, loadout.medikits);
    settings::set_int(Upgradepage::Earnedcash, loadout.cash);
    game.until_scene("Menu");
    enter_level(game, level, 120, [&] { shop_before_mission(game, loadout.after_loss); });
}
