// The staged last scenes: each plays its own choreography, and the mission is won once it has run.

#include "content/missions/objectives/finale.h"
#include "missions/begin_mission.h"
#include "platform/anim/animator.h"
#include "platform/scene/scenes.h"
#include "player/player.h"
#include "presentation/finishinganim.h"
#include "results/checklevelstatus.h"
#include "support/support.h"

namespace {

constexpr int defuse_level = 23;

// Takes the first Finishcam in the tree under Objecttoshow, so a finale must hold at least one for
// either fixture here to work.
Finishcam& camera_of(const Finishinganim& finale) { return *finale.Objecttoshow->all_in_tree<Finishcam>().at(0); }

TEST(Finale, TheServerSceneOpensItsTrayFillsItsBarAndWinsTheMission) {
    Driver game;
    begin_mission(game, defuse_level);
    Finishinganim& finale = *Finishinganim::Mee;
    Finishcam& camera = camera_of(finale);
    finale.Showfinalanim();
    game.wait(0.1f);
    EXPECT_FALSE(Player::Mee->Maincam->active());
    // Indices count from 0 and this mission plays set 3, so Sets[3] alone may be active; the index
    // is printed to tell which set broke the rule.
    for (int i = 0; i < finale.Sets.count(); ++i) EXPECT_EQ(finale.Sets[i]->active(), i == 3) << i;
    EXPECT_EQ(finale.Sets[3]->child("Player")->get<Animator>()->get_int("Animcount"), 3);

    // The waits add up from the start of the finale: the tray's pose is checked at about 2.1 s,
    // the full bar at about 6.6 s, and the result scene has 2 s more to appear.
    game.wait(2);
    EXPECT_NEAR(camera.Serverlap->local_position().z, 1.04f, 1e-3f);
    EXPECT_NEAR(camera.Serverlaptop->local_angles().x, 280, 0.1f);
    game.wait(4.5f);
    EXPECT_NEAR(camera.Bar->local_scale().x, 1, 1e-3f);
    game.until_scene("Levelcomplete", 2);
    EXPECT_EQ(Checklevelstatus::Showgroup, "Levelcomplete");
}

/// Built on its own, with no player and no HUD: it plays, and hands nothing over.
class Stage : public testing::TestWithParam<int> {
protected:
    // The camera is looked up through the finale, so the finale member has to stay declared before
    // the camera: members are initialised in the order of their declaration.
    Stage() : finale(add_finale(scenes::create("Mission"), {0, -60, 0}, GetParam())), camera(camera_of(finale)) {
        run_frames(2);
        // Read only after two frames have run, so that whatever those frames do to the camera is
        // not counted as part of its glide.
        start = camera.object().position();
    }

    Finishinganim& finale;
    Finishcam& camera;
    Vec3 start;
};

TEST_P(Stage, PlaysTheChoreographyOfItsSet) {
    finale.Showfinalanim();
    // Ends just short of the 2 s at which set 1 begins its glide; the next run brings the total to
    // 6.4 s, when the end poses are checked.
    run_seconds(1.9f);
    EXPECT_TRUE(is_near(camera.object().position(), start)) << "the camera holds at first";
    run_seconds(4.5f);
    const float glide = glm::distance(camera.object().position(), start);
    // Set 2 falls through because its camera must stay as still as that of sets 3 and 7; only set
    // 1 may move.
    switch (GetParam()) {
        case 1: EXPECT_GT(glide, 0.05f) << "the glide began after 2 s"; break;
        case 2:
            EXPECT_NEAR(camera.Lapobj->local_angles().x, 85, 0.1f);
            EXPECT_NEAR(camera.Bar->local_scale().x, 1, 1e-3f);
            [[fallthrough]];
        default: EXPECT_LT(glide, 1e-3f); break;
    }
    int shown = 0;
    for (const auto& set : finale.Sets) shown += set->active();
    // The parameter 7 tries a number that may have no set: has_index then gives false and nothing
    // may be shown, while a number within Sets must show exactly one.
    EXPECT_EQ(shown, finale.Sets.has_index(GetParam()) ? 1 : 0);
    run_seconds(5);
    EXPECT_TRUE(finale.Isshown);
}

INSTANTIATE_TEST_SUITE_P(, Stage, testing::Values(1, 2, 3, 7),
                         [](const auto& each) { return "Set" + std::to_string(each.param); });

}  // namespace
