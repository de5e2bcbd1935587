// The radar post, a silent mission: won by take-downs and knives with no alarm raised; lost by one loud shot, or by
// being seen on the way.

#include "enemies/moveai.h"
#include "flow/leveltarget.h"
#include "missions/begin_mission.h"
#include "missions/spotted.h"
#include "platform/device/settings.h"
#include "player/player.h"
#include "playtest/autoplayer/autoplayer.h"
#include "results/checklevelstatus.h"
#include "support/support.h"
#include "upgrades/upgradepage.h"

namespace {

constexpr int radar_post = 6, hardest = radar_post + 75;

/// Whether the alarm ever went during the mission.
struct Alarm {
    bool raised = false;

    void look() { raised = raised || MoveAI::Isattacking; }
};

struct Play {
    int level;
    int seed;
    Vec2 size;
    int knives = 0;  ///< bought before the mission
};

class RadarPostWon : public testing::TestWithParam<Play> {};

TEST_P(RadarPostWon, ByTheAutoplayerUnseenAndUnheard) {
    const Play run = GetParam();
    Driver game({.size = run.size, .seed = static_cast<std::uint64_t>(run.seed)});
    settings::set_int(Upgradepage::Knifesavailable, run.knives);
    Alarm alarm;
    game.on_frame = [&] { alarm.look(); };
    open_level(game, run.level);
    ASSERT_TRUE(Leveltarget::Mee->Issilenmission);
    const int quota = Leveltarget::Mee->Noofenemiestokill;
    const int silent_kills = settings::get_int(Upgradepage::Totalsilentkills);

    EXPECT_EQ(play_mission(game), "Levelcomplete");
    EXPECT_FALSE(alarm.raised);
    EXPECT_GE(settings::get_int(Upgradepage::Totalsilentkills) - silent_kills, quota)
        << "every kill was a take-down or a knife's";
}

// The hardest record asks for more than the sentries by the covers: a player who comes that far buys knives.
INSTANTIATE_TEST_SUITE_P(, RadarPostWon,
                         testing::Values(Play{radar_post, 1, {1024, 768}}, Play{radar_post, 2, {1280, 720}},
                                         Play{radar_post, 3, {1600, 720}}, Play{hardest, 4, {1280, 720}, 3}),
                         level_and_seed);

TEST(RadarPost, IsLostByOneLoudShot) {
    Driver game;
    begin_mission(game, radar_post);
    game.tap("Dock");
    game.wait(2.1f);
    game.tap("Fire");  // no silencer: every sentry hears it
    expect_spotted_failure(game);
}

TEST(RadarPost, IsLostByRunningPastASentryWhoLooksAcrossTheWay) {
    Driver game;
    begin_mission(game, radar_post);
    const List<Ref<Object>> course = course_stops();
    game.tap(*course[0]);
    game.until([] { return Player::Mee->Ismeleeattack; }, 10, "the first take-down offered");
    game.tap(*course[1]);  // past the sentry, who looks out to his right
    game.until([] { return MoveAI::Isenemyseen; }, 10, "the sentry's sighting");
    expect_spotted_failure(game);
}

}  // namespace
