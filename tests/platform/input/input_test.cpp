/*
 * Checks how raw touches and keys become the state that a frame sees. Tests feed events and then
 * run a frame, which turns what was fed into phases, movements and messages to the collider under
 * the finger. Several events may arrive before one frame, so the order of feeds and frames decides
 * each result.
 */
#include "platform/input/input.h"

#include "platform/input/feed.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/scenes.h"
#include "support/support.h"

namespace {

TEST(Input, ATapInsideOneFrameIsNotLostAndReachesTheColliderUnderIt) {
    struct Button : Behaviour {
        std::string heard;
        void on_press() override { heard += "press "; }
        void on_release() override { heard += "release"; }
    };
    scenes::create("camera", {0, 0, -10}).add<Camera>();
    auto& button = scenes::create("button").add<BoxCollider>(Vec3(1)).object().add<Button>();
    // The first tap is near the corner and misses the box, the second hits it; so the button hears
    // one press and one release, not two.
    for (const Vec2& place : {Vec2(5), screen::size() / 2.0f}) {
        input::feed_touch(0, place);
        input::feed_lift(0);
        run_frames(1);
        EXPECT_TRUE(input::pointer_pressed());
        // Touch and lift came before the same frame, so the release is held over to the next one.
        run_frames(1);
        EXPECT_TRUE(input::pointer_released());
    }
    EXPECT_EQ(button.heard, "press release");
}

TEST(Input, EachFingerHasItsOwnPhaseAndLostFocusCancelsAll) {
    input::feed_touch(0, {10, 10});
    input::feed_touch(1, {50, 50});
    run_frames(1);
    input::feed_touch(1, {53, 50});
    input::feed_touch(1, {55, 48});
    run_frames(1);
    EXPECT_EQ(input::touches()[0].phase, TouchPhase::stationary);
    EXPECT_EQ(input::touches()[1].phase, TouchPhase::moved);
    // Both moves are added up within the frame: from (50, 50) by way of (53, 50) to (55, 48) is
    // (5, -2).
    EXPECT_EQ(input::touches()[1].movement, Vec2(5, -2));
    EXPECT_EQ(input::pointer(), Vec2(10, 10));

    input::feed_cancel();
    run_frames(1);
    EXPECT_EQ(input::touches()[1].phase, TouchPhase::cancelled);
    // A cancelled touch shows for one frame and is then gone.
    run_frames(1);
    EXPECT_TRUE(input::touches().empty());
}

TEST(Input, OnlyTheBackKeyWorksWithoutDeveloperKeys) {
    input::feed_key("Backspace", true);
    input::feed_key("Space", true);
    run_frames(1);
    EXPECT_TRUE(input::back_pressed());
    EXPECT_FALSE(input::key_pressed("Space"));
    input::enable_developer_keys();
    // No frame runs in between, so the key was recorded all along and only its reading was held
    // back.
    EXPECT_TRUE(input::key_pressed("Space"));
}

}  // namespace
