// The fuel dump: an assault from the door of a helicopter over a river bank, where red barrels stand beside the
// guards' cover; won by the quota, lost on time by a player who stays down in the door.

#include <algorithm>

#include "enemies/barellblast.h"
#include "enemies/moveai.h"
#include "flow/leveltarget.h"
#include "missions/begin_mission.h"
#include "missions/marksman.h"
#include "platform/device/settings.h"
#include "platform/scene/scenes.h"
#include "player/player.h"
#include "playtest/autoplayer/autoplayer.h"
#include "results/checklevelstatus.h"
#include "support/support.h"
#include "upgrades/upgradepage.h"

namespace {

constexpr int fuel_dump = 22, hardest = fuel_dump + 75;

struct Play {
    int level;
    int seed;
    Vec2 size;
    // What a player who has come that far has bought: by the fuel dump, the third assault gun and some armour.
    int gun = 0;
    int medikits = 1;
    int armour = 0;
};

class FuelDumpWon : public testing::TestWithParam<Play> {};

TEST_P(FuelDumpWon, ByTheAutoplayerFromTheDoor) {
    const Play run = GetParam();
    Driver game({.size = run.size, .seed = static_cast<std::uint64_t>(run.seed)});
    if (run.gun) {
        settings::set_text(Upgradepage::Assaultgunsunlocked, std::string(run.gun, '1') + std::string(6 - run.gun, '0'));
        Upgradepage::Selectedassaultgun = run.gun;
    }
    settings::set_int(Upgradepage::Medikitavailable, run.medikits);
    Player::Availablearmorhealth = static_cast<float>(run.armour);
    open_level(game, run.level);
    const int quota = Leveltarget::Mee->Noofenemiestokill;
    EXPECT_EQ(play_mission(game), "Levelcomplete");
    EXPECT_EQ(Checklevelstatus::Showgroup, "Levelcomplete");
    EXPECT_EQ(Checklevelstatus::Noofkilled, quota);
}

INSTANTIATE_TEST_SUITE_P(, FuelDumpWon,
                         testing::Values(Play{fuel_dump, 1, {1024, 768}, 3, 2, 20},
                                         Play{fuel_dump, 2, {1280, 720}, 3, 2, 20},
                                         Play{fuel_dump, 3, {1600, 720}, 3, 2, 20},
                                         Play{hardest, 4, {1280, 720}, 4, 3, 30}),
                         level_and_seed);

TEST(FuelDump, OneShotAtABarrelKillsTheGuardBesideIt) {
    Driver game;
    begin_mission(game, fuel_dump);
    Ref<Object> barrel;
    for (const auto& each : scenes::all<Barellblast>())
        if (!barrel || each->object().position().z < barrel->position().z) barrel = each->object();
    Ref<MoveAI> guard;
    for (const auto& enemy : scenes::all<MoveAI>())
        if (!guard || glm::distance(enemy->object().position(), barrel->position()) <
                          glm::distance(guard->object().position(), barrel->position()))
            guard = enemy;
    ASSERT_LT(glm::distance(guard->object().position(), barrel->position()), 10);

    shoot_at(game, *barrel, *barrel);
    game.wait(1);
    EXPECT_EQ(barrel->tag, "Normalbarell");
    EXPECT_TRUE(!guard || guard->Stopnow) << "the blast killed him";
    EXPECT_GE(Leveltarget::Mee->Enemieskilled, 1);
}

TEST(FuelDump, IsLostOnTimeByAPlayerWhoStaysDownInTheDoor) {
    Driver game;
    begin_mission(game, fuel_dump);
    game.until_scene("Levelcomplete", 200);
    EXPECT_FALSE(Player::Mee && Player::Mee->Isplayerdead);
    EXPECT_EQ(Checklevelstatus::Showgroup, "Levelfail");
}

}  // namespace
