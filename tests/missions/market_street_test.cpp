// The market street: an assault whose quota is only met once the waves have come.

#include <fmt/core.h>

#include "enemies/moveai.h"
#include "flow/leveltarget.h"
#include "missions/begin_mission.h"
#include "platform/scene/scenes.h"
#include "playtest/autoplayer/autoplayer.h"
#include "results/checklevelstatus.h"
#include "support/support.h"

namespace {

constexpr int market_street = 3;

using MarketStreetWon = testing::TestWithParam<int>;

TEST_P(MarketStreetWon, ByTheAutoplayerThroughTheWaves) {
    Driver game({.seed = GetParam()});
    enter_from_menu(game, market_street);
    // Read before the play, while the mission's scene is still loaded; the result is compared with
    // it afterwards.
    const int quota = Leveltarget::Mee->Noofenemiestokill;
    // With 8 soldiers placed and a quota of 12, four must come from the waves. If the placed ones
    // sufficed, a win would say nothing about spawning.
    ASSERT_GT(quota, scenes::all<MoveAI>().count()) << "the placed soldiers alone would do";
    EXPECT_EQ(play_mission(game), "Levelcomplete");
    EXPECT_EQ(Checklevelstatus::Showgroup, "Levelcomplete");
    // Asks for equality, so the mission has to end on the very kill that meets the quota.
    EXPECT_EQ(Checklevelstatus::Noofkilled, quota);
}

INSTANTIATE_TEST_SUITE_P(, MarketStreetWon, testing::Values(1, 2, 3),
                         [](const auto& each) { return fmt::format("Seed{}", each.param); });

TEST(MarketStreet, IsLostByAPlayerWhoOnlyStandsUp) {
    Driver game;
    begin_mission(game, market_street);
    // A single tap brings him out of cover and nothing follows it. The loss may come by death or
    // by the clock, so the test checks the result and not its cause.
    game.tap("Dock");
    game.until_scene("Levelcomplete", 200);
    EXPECT_EQ(Checklevelstatus::Showgroup, "Levelfail");
}

}  // namespace
