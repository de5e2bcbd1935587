// The river compound: an assault fought from the door of a helicopter that hovers from bank to bank, won by the
// quota and lost by a player who stays standing in the open door.

#include "enemies/moveai.h"
#include "flow/leveltarget.h"
#include "missions/begin_mission.h"
#include "platform/device/settings.h"
#include "platform/scene/scenes.h"
#include "player/player.h"
#include "playtest/autoplayer/autoplayer.h"
#include "results/checklevelstatus.h"
#include "support/support.h"
#include "upgrades/upgradepage.h"

namespace {

constexpr int river_compound = 10, hardest = river_compound + 75;

struct Play {
    int level;
    int seed;
    Vec2 size;
    bool veteran = false;  ///< carries what a player who has come that far has bought
};

class RiverCompoundWon : public testing::TestWithParam<Play> {};

TEST_P(RiverCompoundWon, ByTheAutoplayerFromTheDoor) {
    const Play run = GetParam();
    Driver game({.size = run.size, .seed = static_cast<std::uint64_t>(run.seed)});
    if (run.veteran) carry_a_late_kit();
    open_level(game, run.level);
    const int quota = Leveltarget::Mee->Noofenemiestokill;
    ASSERT_GT(quota, scenes::all<MoveAI>().count()) << "the placed soldiers alone would do";
    EXPECT_EQ(play_mission(game), "Levelcomplete");
    EXPECT_EQ(Checklevelstatus::Showgroup, "Levelcomplete");
    EXPECT_EQ(Checklevelstatus::Noofkilled, quota);
}

INSTANTIATE_TEST_SUITE_P(, RiverCompoundWon,
                         testing::Values(Play{river_compound, 1, {1024, 768}}, Play{river_compound, 2, {1280, 720}},
                                         Play{river_compound, 3, {1600, 720}}, Play{hardest, 4, {1280, 720}, true}),
                         level_and_seed);

TEST(RiverCompound, IsLostByAPlayerWhoStaysStandingInTheDoor) {
    Driver game;
    begin_mission(game, river_compound);
    expect_death_in_the_open(game);
}

}  // namespace
