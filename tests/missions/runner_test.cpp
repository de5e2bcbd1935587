// The motor pool: won by dropping the runner before he reaches his van, lost when he gets in and it drives him away.

#include <algorithm>

#include "enemies/moveai.h"
#include "flow/leveltarget.h"
#include "missions/begin_mission.h"
#include "platform/scene/scenes.h"
#include "player/player.h"
#include "playtest/autoplayer/autoplayer.h"
#include "results/checklevelstatus.h"
#include "support/support.h"

namespace {

constexpr int motor_pool = 17;

/// What the escape camera and the van did while the mission lasted.
struct Watch {
    bool escape_shown = false;
    bool runner_down = false;
    Ref<MoveAI> runner;
    float van_went = 0;
    Vec3 van_start{};

    void look() {
        if (const auto camera = scenes::find("Escape camera")) escape_shown = escape_shown || camera->active();
        // Named once he is dead, so he is known by his name while he lives.
        if (!runner && Leveltarget::Mee && !Leveltarget::Mee->Enemytarget_Name.empty())
            for (const auto& enemy : scenes::all<MoveAI>())
                if (enemy->object().name == Leveltarget::Mee->Enemytarget_Name[0]) runner = enemy;
        runner_down = runner_down || (runner && runner->Stopnow);
        for (const auto& root : scenes::roots())
            if (root->name == "Van") {
                const Vec3 at = root->child("Base")->position();
                if (van_went == 0 && van_start == Vec3{}) van_start = at;
                van_went = std::max(van_went, glm::distance(at, van_start));
            }
    }
};

struct Chase {
    int level;
    int seed;
    Vec2 size;
};

using RunnerStopped = testing::TestWithParam<Chase>;

TEST_P(RunnerStopped, ByTheAutoplayerBeforeHeGetsIn) {
    const Chase run = GetParam();
    Driver game({.size = run.size, .seed = static_cast<std::uint64_t>(run.seed)});
    Watch watch;
    game.on_frame = [&] { watch.look(); };
    enter_from_menu(game, run.level);
    EXPECT_EQ(play_mission(game), "Levelcomplete");
    EXPECT_FALSE(watch.escape_shown);
    EXPECT_TRUE(watch.runner_down);
    EXPECT_LT(watch.van_went, 0.5f) << "the van waited for him in vain";
}

INSTANTIATE_TEST_SUITE_P(, RunnerStopped,
                         testing::Values(Chase{motor_pool, 1, {1024, 768}}, Chase{motor_pool, 2, {1280, 720}},
                                         Chase{motor_pool, 3, {1600, 720}}, Chase{motor_pool + 75, 4, {1280, 720}}),
                         level_and_seed);

// One shot from cover, at nothing, raises the alarm, but he holds behind his hut until the player comes up beside it;
// the player then only waits.
TEST(RunnerEscapes, OnceThePlayerIsBesideHisHutHeRunsForTheVanWhichDrivesHimAwayAndTheMissionIsLost) {
    Driver game;
    Watch watch;
    game.on_frame = [&] { watch.look(); };
    begin_mission(game, motor_pool);
    game.tap("Dock");
    game.wait(2.5f);
    game.tap("Fire");
    game.wait(0.5f);
    game.tap("Dock");
    const Ref<Object> runner = scenes::find(Leveltarget::Mee->Enemytarget_Name[0]);
    ASSERT_TRUE(runner);
    const Vec3 hiding = runner->position();
    game.wait(6);
    ASSERT_TRUE(MoveAI::Isattacking);
    EXPECT_LT(glm::distance(runner->position(), hiding), 0.5f) << "the alarm alone sent him";

    const List<Ref<Object>> course = course_stops();
    ASSERT_GE(course.count(), 3);
    for (int i = 0; i < 3; ++i) {
        const Ref<Object> point = course[i];
        game.until([&] { return point->active() && cover_tag::is_usable(point->tag); }, 10,
                   "the next cover point offered");
        game.tap(*point);
        // He crouches a step short of it.
        const auto arrived = [&] { return glm::distance(Player::Mee->object().position(), point->position()) < 1.2f; };
        game.until(arrived, 15, "the player's arrival");
        game.wait(2);
        if (i < 2) {
            EXPECT_LT(glm::distance(runner->position(), hiding), 0.5f) << "he ran before his cue";
        }
    }
    game.until([&] { return !runner->active(); }, 20, "him to reach the van");
    EXPECT_TRUE(watch.escape_shown);
    game.until_scene("Levelcomplete", 10);
    EXPECT_EQ(Checklevelstatus::Showgroup, "Levelfail");
    EXPECT_FALSE(Player::Mee && Player::Mee->Isplayerdead);
    EXPECT_GT(watch.van_went, 5) << "and it drove off with him";
}

// Should a shot reach him behind his hut, he does not wait to be finished off.
TEST(RunnerEscapes, AHitSendsHimOnHisRunBeforeHisCue) {
    Driver game;
    begin_mission(game, motor_pool);
    const Ref<Object> runner = scenes::find(Leveltarget::Mee->Enemytarget_Name[0]);
    ASSERT_TRUE(runner);
    const Vec3 hiding = runner->position();
    game.wait(3);
    EXPECT_LT(glm::distance(runner->position(), hiding), 0.5f);
    runner->get<MoveAI>()->Checkhealth(1);
    game.wait(3);
    EXPECT_GT(glm::distance(runner->position(), hiding), 5) << "he stayed where he was hit";
}

}  // namespace
