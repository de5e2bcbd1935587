// The quiet perch, a silent sniper mission on the city rooftops: won with a silenced rifle and no alarm raised; lost
// by one loud shot, or by rising in sight of the deck's sentry.

#include "content/places/site.h"
#include "enemies/moveai.h"
#include "flow/leveltarget.h"
#include "flow/uicontrol.h"
#include "missions/begin_mission.h"
#include "missions/loadout.h"
#include "missions/spotted.h"
#include "player/player.h"
#include "playtest/autoplayer/autoplayer.h"
#include "playtest/autoplayer/stealth.h"
#include "results/checklevelstatus.h"
#include "support/support.h"

namespace {

constexpr int quiet_perch = 19, hardest = quiet_perch + 75;

/// What the mission heard and saw until its quota was met, looked at after every frame.
struct Watch {
    bool alarm = false;
    bool loud = false;  ///< a gun without a silencer was in hand while he aimed

    void look() {
        // Once the quota is met the mission is won, whatever a wounded guard may still report.
        const auto mission = Leveltarget::Mee;
        if (!mission || mission->Enemieskilled >= mission->Noofenemiestokill) return;
        alarm = alarm || MoveAI::Isattacking;
        if (Player::Mee && Player::Mee->Fpssetup && Player::Mee->Fpssetup->active())
            loud = loud || !UIcontrol::Issilentfire;
    }
};

struct Play {
    int level;
    int seed;
    Vec2 size;
    int guns;  ///< owned of each kind
};

class QuietPerchWon : public testing::TestWithParam<Play> {};

TEST_P(QuietPerchWon, ByTheAutoplayerWithASilencedRifle) {
    const Play run = GetParam();
    Driver game({.size = run.size, .seed = static_cast<std::uint64_t>(run.seed)});
    Watch watch;
    game.on_frame = [&] { watch.look(); };
    enter_with_loadout(game, run.level, {.guns = run.guns, .cash = 2000});  // a silencer, and a knife
    ASSERT_TRUE(Leveltarget::Mee->Issilenmission);
    ASSERT_TRUE(Leveltarget::Mee->Issnipermode);

    EXPECT_EQ(play_mission(game), "Levelcomplete");
    EXPECT_FALSE(watch.alarm);
    EXPECT_FALSE(watch.loud);
}

INSTANTIATE_TEST_SUITE_P(, QuietPerchWon,
                         testing::Values(Play{quiet_perch, 1, {1024, 768}, 3}, Play{quiet_perch, 2, {1280, 720}, 3},
                                         Play{quiet_perch, 3, {1600, 720}, 3}, Play{hardest, 4, {1280, 720}, 5}),
                         level_and_seed);

TEST(QuietPerch, IsLostByOneLoudShot) {
    Driver game;
    begin_mission(game, quiet_perch);
    game.tap("Dock");
    game.wait(2.1f);
    game.tap("Fire");  // no silencer: every guard hears it
    expect_spotted_failure(game);
}

TEST(QuietPerch, IsLostByStayingUpInSightOfTheDecksSentry) {
    Driver game;
    begin_mission(game, quiet_perch);
    game.tap("Dock");  // and he never fires
    game.until([] { return MoveAI::Isenemyseen; }, 60, "the sentry's sighting");
    const Ref<MoveAI> sentry = stealth::spotter();
    ASSERT_TRUE(sentry);
    EXPECT_GT(sentry->object().position().y - Site::origin.y, 3) << "he is up on the deck";
    expect_spotted_failure(game);
}

}  // namespace
