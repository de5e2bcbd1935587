/*
 * Checks how animation clips move a small figure, measured by the x of its arm. Tests step the
 * scene by frames or seconds and compare the arm with the value worked out from the clip's
 * straight slide. The state machine is driven through a parameter, a cross-fade or a direct play,
 * while the plain clip player runs without one. The clips slide over different ranges, so the
 * position tells which clip is playing and how far it has got.
 */
#include "platform/anim/animator.h"

#include "platform/anim/clip_player.h"
#include "platform/scene/scenes.h"
#include "support/support.h"

namespace {

/// Slides "arm" along x in one second, and takes the parameter "Reach" from 0 to 1.
Clip slide(float from, float to) {
    return make_clip({.tracks = {{.target = "arm", .position = {{0, {from, 0, 0}}, {1, {to, 0, 0}}}}},
                      .curves = {{"Reach", {{0, 0}, {1, 1}}}}});
}

struct Animation : testing::Test {
    Object& body = scenes::create("body");
    Object& arm = body.add_child("chest").add_child("arm");

    // Rest leads to Raise when Count is 2, blending for half a second; Raise leads to Hold without
    // a blend, but only once its clip has ended.
    Animator& add_animator() {
        return body.add<Animator>(std::make_shared<StateMachine>(
            StateMachine{.states = {{"Rest", slide(0, 0)}, {"Raise", slide(10, 20)}, {"Hold", slide(30, 30)}},
                         .transitions = {{.from = "Rest", .to = "Raise", .when = {{"Count", 2}}, .fade = 0.5f},
                                         {.from = "Raise", .to = "Hold", .fade = 0, .waits_for_end = true}}}));
    }
    float reach() const { return arm.local_position().x; }
};

TEST_F(Animation, TransitionsBlendWaitForTheEndAndDriveParameters) {
    Animator& animator = add_animator();
    run_frames(2);
    animator.set_int("Count", 2);
    run_seconds(0.25f);
    // Halfway through the fade Rest gives 0 and Raise, 0.25 s in, gives 12.5, so the even blend is
    // 6.25.
    EXPECT_NEAR(reach(), 12.5f / 2, 0.01f);
    run_seconds(0.5f);
    // At 0.75 s the fade is over and Raise alone counts: 10 + 10 * 0.75.
    EXPECT_NEAR(reach(), 17.5f, 0.01f);
    EXPECT_NEAR(animator.get_real("Reach"), 0.75f, 0.01f);
    run_seconds(0.5f);
    EXPECT_EQ(animator.state(), "Hold");
}

TEST_F(Animation, CrossFadingToThePlayingStateDoesNotRestartItButPlayDoes) {
    Animator& animator = add_animator();
    animator.speed = 0.5f;
    for (int frame = 0; frame < 60; ++frame) {
        animator.cross_fade("Raise", 0.1f);
        run_frames(1);
    }
    // Sixty frames at half speed bring the clip to 0.5 s, hence 10 + 10 * 0.5. A restart on each
    // call would keep the arm near 10.
    EXPECT_NEAR(reach(), 15, 0.01f);
    animator.play("Raise");
    run_frames(1);
    EXPECT_NEAR(reach(), 10, 0.1f);
    animator.play("Missing");
    EXPECT_EQ(take_errors().size(), 1u);
}

TEST_F(Animation, APlainClipRewindsAndStopsAtItsEnd) {
    auto& player = body.add<ClipPlayer>();
    player.add_clip("Draw", slide(0, 4));
    player.play("Draw");
    run_seconds(0.75f);
    player.rewind("Draw");
    run_seconds(0.5f);
    // Rewinding goes back to the start without stopping: 0.5 s later the arm is at 4 * 0.5, not at
    // the end.
    EXPECT_NEAR(reach(), 2, 0.01f);
    run_seconds(1);
    EXPECT_EQ(reach(), 4);
    EXPECT_FALSE(player.is_playing("Draw"));
}

}  // namespace
