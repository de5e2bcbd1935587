// The boss missions on the city rooftops: won only by killing the bosses, the terrace roof with the player over the
// fallen in its last scene; lost by death or by the clock.

#include <algorithm>
#include <set>
#include <string>

#include <fmt/core.h>

#include "enemies/moveai.h"
#include "flow/leveltarget.h"
#include "flow/showlevels.h"
#include "levelmap/levelselection.h"
#include "missions/begin_mission.h"
#include "missions/loadout.h"
#include "platform/scene/scenes.h"
#include "player/player.h"
#include "playtest/autoplayer/autoplayer.h"
#include "presentation/finishinganim.h"
#include "results/checklevelstatus.h"
#include "support/support.h"

namespace {

// Adding 75 gives levels 88 and 100, which play the same layouts under later records.
constexpr int tank_roof = 13, terrace_roof = 25, hardest_tank = tank_roof + 75, hardest_terrace = terrace_roof + 75;
constexpr int over_the_fallen = 1;

/// Whether every boss that the mission brought is down, looked at after every frame.
struct BossWatch {
    int came = 0;
    int fell = 0;
    int finale_set = -1;  ///< the last scene shown, if any
    // Stays at -1 until the last scene is first seen, then keeps the number of bosses down in that
    // frame.
    int fell_before_finale = -1;
    // Being a set of names, it counts a body once however many frames it lies there; two bosses of
    // one name would count as one.
    std::set<std::string> fallen;

    void look() {
        if (!Leveltarget::Mee) return;
        // A body leaves the scene a few seconds after it fell, so each is remembered by name.
        for (const auto& enemy : scenes::all<MoveAI>())
            if (std::ranges::count(Leveltarget::Mee->Assignnametoboss, enemy->object().name) && enemy->Stopnow)
                fallen.insert(enemy->object().name);
        came = std::max(came, Leveltarget::Mee->Bosscount);
        fell = static_cast<int>(fallen.size());
        // The test for a negative finale_set lets this run only once. It comes after the count
        // above, so a boss who falls in the very frame the scene appears is still included.
        if (Finishinganim::Mee && Finishinganim::Mee->Isshown && finale_set < 0) {
            finale_set = Finishinganim::Mee->Settoshow;
            fell_before_finale = fell;
        }
    }
};

struct Play {
    int level;
    int seed;
    Vec2 size = {1280, 720};
    bool equipped = false;  ///< comes from the menu with a loadout for late in the campaign
};

class BossWon : public testing::TestWithParam<Play> {};

// The number of boss templates in the opened level is the yardstick: as many must have come, and
// as many must have fallen. Only the terrace roof may show a last scene.
TEST_P(BossWon, ByTheAutoplayerKillingTheBosses) {
    const Play run = GetParam();
    Driver game({.size = run.size, .seed = static_cast<std::uint64_t>(run.seed)});
    BossWatch bosses;
    game.on_frame = [&] { bosses.look(); };
    run.equipped ? enter_with_loadout(game, run.level, late_savings) : open_level(game, run.level);
    const int wanted = Leveltarget::Mee->Bossenemies.count();
    EXPECT_EQ(play_mission(game), "Levelcomplete");
    EXPECT_EQ(Checklevelstatus::Showgroup, "Levelcomplete");
    EXPECT_EQ(bosses.came, wanted);
    EXPECT_EQ(bosses.fell, wanted);
    if (Showlevels::layout_of(run.level) == terrace_roof) {
        EXPECT_EQ(bosses.finale_set, over_the_fallen);
        EXPECT_EQ(bosses.fell_before_finale, wanted) << "the last scene waits for the last officer";
    } else {
        EXPECT_EQ(bosses.finale_set, -1);
    }
}

// Each pair of level and seed appears once here, since GoogleTest rejects two cases of one name
// within a suite.
INSTANTIATE_TEST_SUITE_P(, BossWon,
                         testing::Values(Play{tank_roof, 1}, Play{tank_roof, 2},
                                         Play{hardest_tank, 6, {1024, 768}, true},
                                         Play{hardest_tank, 7, {1600, 720}, true}, Play{terrace_roof, 1, {1024, 768}},
                                         Play{terrace_roof, 2}, Play{terrace_roof, 3, {1600, 720}},
                                         Play{hardest_terrace, 4, {1280, 720}, true},
                                         Play{hardest_terrace, 5, {1600, 720}, true}),
                         level_and_seed);

using BossMission = testing::TestWithParam<int>;

// Plays out each record's reinforcements without a fight: kills are added by hand and the mission
// is asked for more enemies after each, while the templates merely count what it would have
// created.
TEST_P(BossMission, EveryRecordsQuotaNeedsTheBosses) {
    Driver game;
    open_level(game, GetParam());
    Leveltarget& mission = *Leveltarget::Mee;
    const int placed = scenes::all<MoveAI>().count();
    int soldiers = 0, bosses = 0;
    mission.Normalenemies = {Template{"Soldier", [&](Object&) { ++soldiers; }}};
    // Replaced in place, so the list keeps its length, which is the number of bosses expected
    // below.
    for (Template& boss : mission.Bossenemies) boss = Template{"Boss", [&](Object&) { ++bosses; }};

    for (int level = GetParam(); level <= 101; level += Showlevels::layout_count) {
        SCOPED_TRACE(fmt::format("level {}", level));
        Levelselection::Selectedlevel = level;
        // One mission object serves all the records, so the tallies of the previous round must be
        // cleared before the next is loaded.
        mission.Noofenemiestokill = mission.Enemieskilled = mission.Bosscount = 0;
        mission.Getdata();
        // Set after the load, so that the count starts from the placed soldiers alone.
        soldiers = placed;
        bosses = 0;
        // Both totals can grow inside the loop, so it ends only when everyone who came is dead and
        // the last kill brought nobody new.
        while (mission.Enemieskilled < soldiers + bosses) {
            ++mission.Enemieskilled;
            mission.Createenemies();
        }
        EXPECT_EQ(bosses, mission.Bossenemies.count()) << "every boss comes";
        // With 4 placed soldiers, 5 more and 1 boss, 10 come in all; sparing one man leaves at
        // most 9 kills, so the quota must be 10 or more.
        EXPECT_LT(soldiers + bosses - 1, mission.Noofenemiestokill)
            << "the quota can't be met while one of them stands";
        EXPECT_EQ(mission.Enemytarget_Name.count(), bosses) << "each is a target";
    }
}

INSTANTIATE_TEST_SUITE_P(, BossMission, testing::Values(tank_roof, terrace_roof),
                         [](const auto& each) { return fmt::format("Level{}", each.param); });

using BossLost = testing::TestWithParam<int>;

// Nothing is tapped once the mission has begun, so the clock has to end it within the 240 seconds
// allowed.
TEST_P(BossLost, OnTimeByAPlayerWhoStaysInCover) {
    Driver game;
    BossWatch bosses;
    game.on_frame = [&] { bosses.look(); };
    begin_mission(game, GetParam());
    game.until_scene("Levelcomplete", 240);
    // The result scene has the same name for a win and a loss. A living player together with the
    // failure group below shows that time ran out, not that he was shot.
    EXPECT_FALSE(Player::Mee && Player::Mee->Isplayerdead);
    EXPECT_EQ(bosses.finale_set, -1);
    EXPECT_EQ(Checklevelstatus::Showgroup, "Levelfail");
}

INSTANTIATE_TEST_SUITE_P(, BossLost, testing::Values(tank_roof, terrace_roof),
                         [](const auto& each) { return fmt::format("Level{}", each.param); });

TEST(TankRoof, IsLostByDeathInTheOpen) {
    Driver game;
    begin_mission(game, tank_roof);
    expect_death_in_the_open(game);
}

}  // namespace
