// The boss missions on the city rooftops: won only by killing the boss, lost by death or by the clock.

#include <algorithm>

#include <fmt/core.h>

#include "enemies/moveai.h"
#include "flow/leveltarget.h"
#include "flow/showlevels.h"
#include "levelmap/levelselection.h"
#include "missions/begin_mission.h"
#include "platform/scene/scenes.h"
#include "player/player.h"
#include "playtest/autoplayer/autoplayer.h"
#include "results/checklevelstatus.h"
#include "support/support.h"

namespace {

constexpr int tank_roof = 13;

/// Whether every boss that the mission brought is down, looked at after every frame.
struct BossWatch {
    int came = 0;
    int fell = 0;

    void look() {
        if (!Leveltarget::Mee) return;
        int down = 0;
        for (const auto& enemy : scenes::all<MoveAI>())
            if (std::ranges::count(Leveltarget::Mee->Assignnametoboss, enemy->object().name) && enemy->Stopnow) ++down;
        came = std::max(came, Leveltarget::Mee->Bosscount);
        fell = std::max(fell, down);
    }
};

using BossWon = testing::TestWithParam<std::tuple<int, int>>;

TEST_P(BossWon, ByTheAutoplayerKillingTheBoss) {
    const auto [level, seed] = GetParam();
    Driver game({.seed = seed});
    BossWatch bosses;
    game.on_frame = [&] { bosses.look(); };
    open_level(game, level);
    const int wanted = Leveltarget::Mee->Bossenemies.count();
    EXPECT_EQ(play_mission(game), "Levelcomplete");
    EXPECT_EQ(Checklevelstatus::Showgroup, "Levelcomplete");
    EXPECT_EQ(bosses.came, wanted);
    EXPECT_EQ(bosses.fell, wanted);
}

INSTANTIATE_TEST_SUITE_P(, BossWon, testing::Combine(testing::Values(tank_roof), testing::Values(1, 2)),
                         [](const auto& each) {
                             return fmt::format("Level{}Seed{}", std::get<0>(each.param), std::get<1>(each.param));
                         });

using BossMission = testing::TestWithParam<int>;

TEST_P(BossMission, EveryRecordsQuotaNeedsTheBosses) {
    Driver game;
    open_level(game, GetParam());
    Leveltarget& mission = *Leveltarget::Mee;
    const int placed = scenes::all<MoveAI>().count();
    int soldiers = 0, bosses = 0;
    mission.Normalenemies = {Template{"Soldier", [&](Object&) { ++soldiers; }}};
    for (Template& boss : mission.Bossenemies) boss = Template{"Boss", [&](Object&) { ++bosses; }};

    for (int level = GetParam(); level <= 101; level += Showlevels::layout_count) {
        SCOPED_TRACE(fmt::format("level {}", level));
        Levelselection::Selectedlevel = level;
        mission.Noofenemiestokill = mission.Enemieskilled = mission.Bosscount = 0;
        mission.Getdata();
        soldiers = placed;
        bosses = 0;
        while (mission.Enemieskilled < soldiers + bosses) {
            ++mission.Enemieskilled;
            mission.Createenemies();
        }
        EXPECT_EQ(bosses, mission.Bossenemies.count()) << "every boss comes";
        EXPECT_LT(soldiers, mission.Noofenemiestokill) << "the quota can't be met without them";
        EXPECT_EQ(mission.Enemytarget_Name.count(), bosses) << "each is a target";
    }
}

INSTANTIATE_TEST_SUITE_P(, BossMission, testing::Values(tank_roof),
                         [](const auto& each) { return fmt::format("Level{}", each.param); });

TEST(TankRoof, IsLostOnTimeByAPlayerWhoStaysInCover) {
    Driver game;
    begin_mission(game, tank_roof);
    game.until_scene("Levelcomplete", 240);
    EXPECT_FALSE(Player::Mee && Player::Mee->Isplayerdead);
    EXPECT_EQ(Checklevelstatus::Showgroup, "Levelfail");
}

TEST(TankRoof, IsLostByDeathInTheOpen) {
    Driver game;
    begin_mission(game, tank_roof);
    game.tap("Dock");
    game.wait(2.1f);
    game.tap("Fire");  // the shot raises the alert, and he stays up
    game.until([] { return Player::Mee->Isplayerdead; }, 120, "his death");
    game.until_scene("Levelcomplete", 5);
    EXPECT_EQ(Checklevelstatus::Showgroup, "Levelfail");
}

}  // namespace
