#pragma once

#include "missions/begin_mission.h"
#include "player/player.h"
#include "results/checklevelstatus.h"
#include "support/support.h"

/// Waits for the silent mission's failure: the player is caught, not killed, and the result scene shows a loss.
inline void expect_spotted_failure(Driver& game) {
    game.until([] { return Player::Mee->Istimeout; }, 30, "the spotted failure");
    game.until_scene("Levelcomplete", 10);
    EXPECT_FALSE(Player::Mee && Player::Mee->Isplayerdead);
    EXPECT_EQ(Checklevelstatus::Showgroup, "Levelfail");
}
