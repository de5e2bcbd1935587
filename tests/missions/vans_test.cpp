// The van missions: won by the bombs that stop the marked van, lost when it gets through to its gate.

#include <fmt/core.h>

#include <set>

#include "enemies/vehicle.h"
#include "flow/leveltarget.h"
#include "missions/begin_mission.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scenes.h"
#include "player/player.h"
#include "playtest/autoplayer/autoplayer.h"
#include "playtest/sight.h"
#include "results/checklevelstatus.h"
#include "support/support.h"

namespace {

// Level numbers of two van missions. The winning suite also plays the levels 75 above them, 86 and
// 93.
constexpr int bridge_road = 11, checkpoint = 18;

struct Run {
    int level;
    int seed;
    Vec2 size;
};

// GoogleTest needs a distinct name of letters and digits for each case, so the first run becomes
// Level11Seed1. The size is left out: two runs alike in level and seed would clash even if their
// sizes differed.
std::string name_of(const testing::TestParamInfo<Run>& run) {
    return fmt::format("Level{}Seed{}", run.param.level, run.param.seed);
}

/// What became of the road, its bombs and the marked van, while the mission lasted.
struct Watch {
    // Starts far above any road, so the first one seen replaces it.
    float lowest_road = 1e9f;
    // A blown bomb may be met again on later frames; the set keeps its name once.
    std::set<std::string> blown;
    std::string status;

    // Gathers results while the mission plays, so that checks made after the scene has changed
    // need none of its objects.
    void look() {
        for (const auto& collider : scenes::all<Collider>()) {
            const Object& object = collider->object();
            if (object.name == "Road") lowest_road = std::min(lowest_road, object.position().y);
            // A bomb counts as blown once its collider is off, which depends on scenes::all
            // yielding disabled colliders too.
            if (object.name.starts_with("Explosionbomb") && !collider->enabled()) blown.insert(object.name);
        }
        // While there is no Vehicle::Mee the last status stays, and that is what the checks read
        // at the end.
        if (Vehicle::Mee) status = Vehicle::Mee->Status;
    }
};

using VansWon = testing::TestWithParam<Run>;

TEST_P(VansWon, ByTheAutoplayerBlowingTheRoadBeforeTheMarkedVanIsThrough) {
    Driver game({.size = GetParam().size, .seed = static_cast<std::uint64_t>(GetParam().seed)});
    Watch watch;
    game.on_frame = [&] { watch.look(); };
    enter_from_menu(game, GetParam().level);
    // One look by hand before play, so that deck holds the height of the intact road even if no
    // frame was watched since the level opened.
    watch.look();
    const float deck = watch.lowest_road;
    EXPECT_EQ(play_mission(game), "Levelcomplete");
    EXPECT_TRUE(watch.blown.contains("Explosionbomb"));
    // With a deck at 5, a road must have been seen below 2, so a slight shake is not enough.
    EXPECT_LT(watch.lowest_road, deck - 3) << "the road fell";
    EXPECT_NE(watch.status, "Vanstay");
    EXPECT_NE(watch.status, "Vanreached");
}

INSTANTIATE_TEST_SUITE_P(, VansWon,
                         testing::Values(Run{bridge_road, 1, {1024, 768}}, Run{bridge_road, 2, {1280, 720}},
                                         Run{bridge_road, 3, {1600, 720}}, Run{bridge_road + 75, 4, {1280, 720}},
                                         Run{checkpoint, 1, {1024, 768}}, Run{checkpoint, 2, {1280, 720}},
                                         Run{checkpoint, 3, {1600, 720}}, Run{checkpoint + 75, 4, {1280, 720}}),
                         name_of);

using VansLost = testing::TestWithParam<int>;

// No input follows the start of the mission, so the van gets through by itself; a bomb going off
// would mean that something other than the player had set it off.
TEST_P(VansLost, WhenThePlayerOnlyWaitsAndTheMarkedVanReachesItsGate) {
    Driver game;
    Watch watch;
    game.on_frame = [&] { watch.look(); };
    begin_mission(game, GetParam());
    game.until_scene("Levelcomplete", 150);
    EXPECT_EQ(Checklevelstatus::Showgroup, "Levelfail");
    EXPECT_EQ(watch.status, "Vanreached");
    EXPECT_TRUE(watch.blown.empty());
}

INSTANTIATE_TEST_SUITE_P(, VansLost, testing::Values(bridge_road, checkpoint),
                         [](const auto& each) { return fmt::format("Level{}", each.param); });

// A shot at the road bomb before the vans move follows the bullet, which the bomb ignores: the player gets his view,
// his controls and his countdown back, and the bomb is still there to be blown once they drive.
TEST(VansBomb, IgnoredWhileTheVansHoldThenPlayGoesOnAndItBlowsLater) {
    Driver game;
    begin_mission(game, bridge_road);
    // Dock toggles the cover: this tap leaves it, the next one returns to it and the third leaves
    // it again for the second shot.
    game.tap("Dock");
    game.wait(2.5f);
    Object& bomb = game.object("Explosionbomb");
    const auto shape = bomb.get<Collider>();
    const auto shoot_at_bomb = [&] {
        const auto eye = Player::Mee->Cameraweapon;
        // The bomb is put 6 in front of the weapon's camera, so the shot needs no aiming. The
        // camera is read anew on each call, since the view may have turned in between.
        bomb.set_position(eye->position() + eye->forward() * 6.0f);
        game.tap("Fire");
        // ASSERT_TRUE returns from the function around it, here the lambda, which must therefore
        // return void; the test itself goes on.
        ASSERT_TRUE(Player::Mee->Followbulletsetup->active());
    };
    shoot_at_bomb();
    game.until([] { return !Player::Mee->Followbulletsetup->active(); }, 5, "play to resume");
    game.wait(1);
    EXPECT_TRUE(Vehicle::Isstop);
    EXPECT_TRUE(shape->enabled());
    EXPECT_EQ(game_time::scale(), 1);
    EXPECT_TRUE(sight::is_shown("Fire"));
    EXPECT_TRUE(Player::Mee->Cameraweapon->active_in_tree()) << "back in the sights";
    EXPECT_FALSE(Player::Mee->Maincam->active());
    const float left = Leveltarget::Mee->targetseconds;
    game.wait(2);
    // Two seconds should take about 2 off the countdown: from 60 it must fall below 58.5, which
    // leaves half a second for slack.
    EXPECT_LT(Leveltarget::Mee->targetseconds, left - 1.5f) << "the countdown runs again";

    // In cover until they go.
    game.tap("Dock");
    game.until([] { return !Vehicle::Isstop; }, 60, "the vans to drive");
    game.tap("Dock");
    game.wait(2.5f);
    shoot_at_bomb();
    game.until([&] { return !shape->enabled(); }, 5, "the bomb to go off");
}

}  // namespace
