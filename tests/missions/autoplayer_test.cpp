#include "playtest/autoplayer/autoplayer.h"

#include <fmt/core.h>

#include "flow/leveltarget.h"
#include "missions/begin_mission.h"
#include "platform/device/settings.h"
#include "player/player.h"
#include "results/checklevelstatus.h"
#include "support/support.h"

namespace {

using AutoplayerWins = testing::TestWithParam<std::tuple<int, int>>;

TEST_P(AutoplayerWins, ByTouchesAlone) {
    const auto [level, seed] = GetParam();
    Driver game({.seed = seed});
    open_level(game, level);
    const int quota = Leveltarget::Mee->Noofenemiestokill;
    EXPECT_EQ(play_mission(game), "Levelcomplete");
    EXPECT_EQ(Checklevelstatus::Noofkilled, quota);
    EXPECT_GE(settings::get_int("Totalkills"), quota);  // the followed bullet fells whoever is in its way
}

INSTANTIATE_TEST_SUITE_P(, AutoplayerWins, testing::Combine(testing::Values(1, 2), testing::Range(1, 6)),
                         [](const auto& each) {
                             return fmt::format("Level{}Seed{}", std::get<0>(each.param), std::get<1>(each.param));
                         });

TEST(Mission, APlayerWhoOnlyStandsUpLoses) {
    Driver game;
    begin_mission(game, 1);
    game.tap("Dock");
    game.until_scene("Levelcomplete", 200);
    EXPECT_EQ(Checklevelstatus::Showgroup, "Levelfail");
}

TEST(Mission, AfterALoudShotCoverStopsEveryBulletButStandingIsDeath) {
    Driver game;
    begin_mission(game, 1);
    for (const char* button : {"Dock", "Fire", "Dock"}) {
        game.tap(button);
        game.wait(2.1f);
    }
    const float health = Player::Mee->Health;
    game.wait(40);
    EXPECT_EQ(Player::Mee->Health, health);

    game.tap("Dock");
    game.until([] { return Player::Mee->Isplayerdead; }, 90, "his death");
    game.until_scene("Levelcomplete", 5);
    EXPECT_EQ(Checklevelstatus::Showgroup, "Levelfail");
}

TEST(Mission, ATapOnAMarkerRunsToThatCoverButADragDoesNot) {
    Driver game;
    begin_mission(game, 1);
    Object& point = game.object("Coverpoint");
    const Vec3 start = Player::Mee->object().position();
    const Vec2 marker = sight::touch_place_of(point).value();
    game.drag(marker + Vec2{0.01f, 0}, marker, 0.2f);
    game.wait(1);
    EXPECT_TRUE(is_near(Player::Mee->object().position(), start, 0.1f));

    game.tap(point);
    game.wait(5);
    EXPECT_FALSE(Player::Mee->Isrunning);
    EXPECT_TRUE(is_near(Player::Mee->object().position(), point.position() - axis::forward, 0.3f));
}

}  // namespace
