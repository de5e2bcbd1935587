// How the soldiers of a course keep ahead of the player.

#include <gtest/gtest.h>

#include "enemies/moveai.h"
#include "flow/leveltarget.h"
#include "platform/scene/scenes.h"
#include "player/checkwaypoints.h"
#include "player/disablecollider.h"
#include "player/player.h"
#include "playtest/shortcut.h"

namespace {

TEST(Course, EnemiesFallBackBeforeAPlayerWhoRushesPastThem) {
    Driver game;
    open_level(game, 1);
    game.until_touchable("Okbtn");
    game.tap("Okbtn");
    // Lets him survive a run through the whole course in the open.
    Player::Mee->Health = 1e6f;
    Leveltarget::Mee->Checkforsilenmission();
    game.wait(1);
    Leveltarget::Mee->Checkforstandshoot();
    game.wait(8);
    for (const auto& stop : Checkwaypoints::Mee->object().all_in_tree<Disablecollider>()) {
        game.tap(stop->object());
        // Time to reach each stop before the next is tapped.
        game.wait(4);
    }
    game.wait(25);

    const float player = Player::Mee->object().position().z;
    // Without this the check below could pass for a player who never got past anyone. An enemy may
    // be level with him or up to one unit behind.
    ASSERT_GT(player, 35);
    for (const auto& enemy : scenes::all<MoveAI>()) EXPECT_GT(enemy->object().position().z, player - 1);
}

}  // namespace
