// The hostage missions with an executioner, in their real layouts and by touches: won by the autoplayer with the
// hostage alive, and lost to an executioner left alive too long. The losses that every hostage mission shares, to a
// hurt captor or to the player's own shot, are with the other objectives.

#include <fmt/core.h>
#include "platform/scene/game_time.h"

#include "enemies/hostageai2.h"
#include "enemies/hostagehit.h"
#include "enemies/moveai.h"
#include "flow/leveltarget.h"
#include "missions/begin_mission.h"
#include "platform/scene/scenes.h"
#include "player/player.h"
#include "playtest/autoplayer/autoplayer.h"
#include "playtest/autoplayer/menu_player.h"
#include "playtest/campaign/shopper.h"
#include "presentation/cutaways.h"
#include "results/checklevelstatus.h"
#include "support/support.h"
#include "upgrades/upgradepage.h"

namespace {

constexpr int billboard_roof = 9, relay_station = 24;
/// From a layout's first record to its last round: more soldiers, less time.
constexpr int last_round = 75;

/// What the mission showed on its way to the result, looked at after every frame.
struct Witness {
    bool hostage_died = false;
    bool hostage_scene = false;  ///< the cut to the hostage was shown
    bool executioner_fired = false;
    bool player_died = false;
    float start_at = -1;  ///< when the mission began, in game time like the rest
    float alert_at = -1;  ///< when the level-wide alert was raised
    float run_at = -1;    ///< when the executioner set off for the hostage

    void look(float now) {
        if (!Leveltarget::Mee) return;
        if (start_at < 0) start_at = now;
        if (MoveAI::Isattacking && alert_at < 0) alert_at = now;
        player_died = player_died || (Player::Mee && Player::Mee->Isplayerdead);
        for (const auto& hostage : scenes::all<Hostagehit>()) hostage_died = hostage_died || hostage->Health <= 0;
        for (const auto& cut : scenes::all<Showscene>()) hostage_scene = hostage_scene || cut->Hostagecam->active();
        for (const auto& executioner : scenes::all<HostageAI2>()) {
            if (executioner->Activenow && run_at < 0) run_at = now;
            executioner_fired = executioner_fired || executioner->Islook;
        }
    }
};

class ExecutionerMission : public testing::TestWithParam<int> {
protected:
    ExecutionerMission() : game({.seed = 1}) {
        game.on_frame = [this] { seen.look(static_cast<float>(game_time::now())); };
    }

    /// Begins the mission and stays crouched behind the first cover until it ends.
    void sit_out(int level, float limit, bool loud_first = false) {
        begin_mission(game, level);
        countdown = Leveltarget::Mee->Timeseconds;
        if (loud_first) {
            game.tap("Dock");
            game.wait(2.1f);
            game.tap("Fire");
            game.wait(0.5f);
            game.tap("Dock");
        }
        game.until_scene("Levelcomplete", limit);
    }

    Driver game;
    Witness seen;
    int countdown = 0;
};

struct Play {
    int level;
    int seed;
    Vec2 size;
    int savings = 0;  ///< cash to spend on the loadout before the mission
};

class ExecutionerMissionWon : public testing::TestWithParam<Play> {};

TEST_P(ExecutionerMissionWon, ByTheAutoplayerWithTheHostageAlive) {
    const Play run = GetParam();
    Driver game({.size = run.size, .seed = static_cast<std::uint64_t>(run.seed)});
    Witness seen;
    game.on_frame = [&] { seen.look(static_cast<float>(game_time::now())); };
    settings::set_text("Isnotshown", "true");
    settings::set_int(Upgradepage::Levelsunlocked, run.level);
    game.until_scene("Menu");
    settings::set_int(Upgradepage::Earnedcash, run.savings);
    enter_level(game, run.level, 120, [&] { shop_before_mission(game, false); });
    const std::string outcome = play_mission(game);
    EXPECT_FALSE(seen.hostage_died);
    ASSERT_EQ(outcome, "Levelcomplete") << (seen.player_died ? "he died" : "he ran out of time");
    EXPECT_TRUE(seen.hostage_scene);
    EXPECT_FALSE(seen.executioner_fired);
}

// A player who has come to the last round has saved for better guns than the first ones.
INSTANTIATE_TEST_SUITE_P(, ExecutionerMissionWon,
                         testing::Values(Play{billboard_roof, 1, {1024, 768}}, Play{billboard_roof, 2, {1280, 720}},
                                         Play{billboard_roof, 3, {1600, 720}},
                                         Play{billboard_roof + last_round, 4, {1280, 720}, 35000},
                                         Play{relay_station, 1, {1024, 768}}, Play{relay_station, 2, {1280, 720}},
                                         Play{relay_station, 3, {1600, 720}},
                                         Play{relay_station + last_round, 4, {1280, 720}, 35000},
                                         Play{relay_station + last_round, 5, {1600, 720}, 35000}),
                         level_and_seed);

TEST_P(ExecutionerMission, AnExecutionerLeftAloneGoesHalfWayThroughTheCountdown) {
    sit_out(GetParam(), 200);
    EXPECT_LT(seen.alert_at, 0) << "nobody raised the alarm";
    EXPECT_NEAR(seen.run_at - seen.start_at, countdown / 2.f, 2.5f);
    EXPECT_TRUE(seen.executioner_fired);
    EXPECT_TRUE(seen.hostage_died);
    EXPECT_EQ(Checklevelstatus::Showgroup, "Levelfail");
}

TEST_P(ExecutionerMission, TheAlarmSendsTheExecutionerSoonerAndHeIsNotStopped) {
    sit_out(GetParam(), 60, true);
    ASSERT_GE(seen.alert_at, 0);
    EXPECT_NEAR(seen.run_at - seen.alert_at, 8, 0.5f);
    EXPECT_TRUE(seen.executioner_fired);
    EXPECT_TRUE(seen.hostage_died);
    EXPECT_EQ(Checklevelstatus::Showgroup, "Levelfail");
}

INSTANTIATE_TEST_SUITE_P(, ExecutionerMission, testing::Values(billboard_roof, relay_station),
                         [](const auto& each) { return fmt::format("Level{}", each.param); });

}  // namespace
