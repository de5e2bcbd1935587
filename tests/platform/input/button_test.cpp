/*
 * Checks when a button counts a click, by pressing and lifting a finger at the middle of the
 * screen, where the camera sees the button's box. Each feed is followed by a frame, because input
 * takes effect when a frame runs.
 */
#include "platform/input/button.h"

#include "platform/input/feed.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "support/support.h"

namespace {

TEST(Button, ClicksOnlyForAPressThatBeganWhileClickable) {
    scenes::create("camera", {0, 0, -10}).add<Camera>();
    Button& button = scenes::create("button").add<BoxCollider>(Vec3(1)).object().add<Button>();
    int clicks = 0;
    button.clicked.add([&] { ++clicks; });
    const auto press = [] {
        input::feed_touch(0, screen::size() / 2.0f);
        run_frames(1);
    };
    const auto release = [] {
        input::feed_lift(0);
        run_frames(1);
    };

    press();
    EXPECT_EQ(clicks, 0) << "a click waits for the release";
    release();
    EXPECT_EQ(clicks, 1);

    // Being clickable matters at both ends: turning it on after the press is too late, and turning
    // it off before the release cancels the click.
    button.clickable = false;
    press();
    button.clickable = true;
    release();
    EXPECT_EQ(clicks, 1) << "pressed while it was not clickable";

    press();
    button.clickable = false;
    release();
    EXPECT_EQ(clicks, 1) << "made unclickable while held";
}

}  // namespace
