// The river crossing: won only by killing the camp's master, who runs from his house across the river once the
// shooting starts; lost when time runs out on a player who never gets him.

#include <algorithm>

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

constexpr int river_crossing = 15, hardest = river_crossing + 75;

/// Whether the man whom the record names fell, looked at after every frame.
struct TargetWatch {
    Ref<MoveAI> target;
    bool fell = false;

    void look() {
        if (!Leveltarget::Mee) return;
        const List<std::string>& names = Leveltarget::Mee->Enemytarget_Name;
        if (!target)
            for (const auto& enemy : scenes::all<MoveAI>())
                if (std::ranges::find(names, enemy->object().name) != names.end()) target = enemy;
        fell = fell || (target && target->Stopnow);
    }
};

struct Play {
    int level;
    int seed;
    Vec2 size;
    bool veteran = false;  ///< carries what a player who has come that far has bought
};

class RiverCrossingWon : public testing::TestWithParam<Play> {};

TEST_P(RiverCrossingWon, ByTheAutoplayerKillingTheNamedMan) {
    const Play run = GetParam();
    Driver game({.size = run.size, .seed = static_cast<std::uint64_t>(run.seed)});
    if (run.veteran) carry_a_late_kit();
    TargetWatch watch;
    game.on_frame = [&] { watch.look(); };
    open_level(game, run.level);
    ASSERT_EQ(Leveltarget::Mee->Enemytarget_Name.count(), 1);
    EXPECT_EQ(play_mission(game), "Levelcomplete");
    EXPECT_EQ(Checklevelstatus::Showgroup, "Levelcomplete");
    EXPECT_TRUE(watch.fell);
}

INSTANTIATE_TEST_SUITE_P(, RiverCrossingWon,
                         testing::Values(Play{river_crossing, 1, {1024, 768}}, Play{river_crossing, 2, {1280, 720}},
                                         Play{river_crossing, 3, {1600, 720}}, Play{hardest, 4, {1280, 720}, true}),
                         level_and_seed);

TEST(RiverCrossing, IsLostOnTimeByAPlayerWhoNeverFires) {
    Driver game;
    begin_mission(game, river_crossing);
    game.tap("Dock");
    game.until_scene("Levelcomplete", 200);
    EXPECT_FALSE(Player::Mee && Player::Mee->Isplayerdead);
    EXPECT_EQ(Checklevelstatus::Showgroup, "Levelfail");
}

}  // namespace
