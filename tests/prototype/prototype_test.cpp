/*
 * Drives the prototype scene by pressing its buttons and dragging across the screen, then reads
 * the state of the hero, the camera rig and the shooting controls. A fixture opens the scene anew
 * for each test and lets it settle, so each one starts in the first cover with the hero down. The
 * scene's objects are reached through static pointers, which are read only once the scene is open.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/screen_image.h"
#include "platform/scene/scenes.h"
#include "playtest/driver.h"
#include "prototype/animcontrolscript.h"
#include "prototype/controllerscript.h"
#include "prototype/shootcontrols.h"
#include "support/support.h"

namespace {

// Brings an angle into the range from 0 to 360, so that it can be compared with the limits: -10
// becomes 350, and 350 stays 350. An angle below -360 would stay negative.
float yaw(const ControllerScript& rig) { return std::fmod(rig.dummyobj_2->angles().y + 360, 360.0f); }

class Prototype : public testing::Test {
protected:
    Prototype() : game({.scene = "Prototype"}) {
        game.until_scene("Prototype");
        game.wait(0.2f);
    }

    ShootControls& controls() { return *ShootControls::obj; }
    AnimControlScript& hero() { return *AnimControlScript::obj; }
    float field_of_view() { return controls().runningcam->field_of_view; }
    int shot_marks() {
        int count = 0;
        // Only roots are counted, so a mark attached to another object would be missed.
        for (const Ref<Object>& root : scenes::roots()) count += root->name == "BulletGroundHit(Clone)";
        return count;
    }
    /// A tap in the middle of a screen element, shown or not.
    void press(const Ref<ScreenImage>& element) {
        const Rect area = element->screen_rect();
        // Pixels are divided by the screen size, as tap_at takes fractions: an element 100 wide at
        // x 200 on a screen 1000 wide is tapped at 0.25.
        game.tap_at(Vec2(area.x + area.width / 2, area.y + area.height / 2) / screen::size());
    }

    Driver game;
};

TEST_F(Prototype, FromCoverTheFirstShotOnlyRaisesHimAndTheNextOneLeavesAMark) {
    EXPECT_TRUE(controls().unhideCharButton->object().active());
    press(controls().shootButton);
    EXPECT_EQ(shot_marks(), 0);
    EXPECT_TRUE(hero().isStand());
    EXPECT_TRUE(controls().hideCharButton->object().active());
    EXPECT_FALSE(controls().unhideCharButton->object().active());
    EXPECT_TRUE(controls().pointer->object().active());
    game.wait(1);
    press(controls().shootButton);
    game.wait(1);
    press(controls().shootButton);
    EXPECT_EQ(shot_marks(), 2);  // the marks stay
}

TEST_F(Prototype, RisingBringsTheCameraInAndDuckingTakesItBack) {
    const ControllerScript& rig = *ControllerScript::obj;
    const Object& camera = Camera::main()->object();
    const Vec3 start = camera.local_position();
    ASSERT_TRUE(is_near(start, rig.initcampoint->local_position()));
    // The two camera points must differ, or the checks below would pass with a camera that never
    // moves.
    ASSERT_FALSE(is_near(start, rig.finalcampoint->local_position(), 0.1f));
    press(controls().unhideCharButton);
    game.wait(1);
    EXPECT_TRUE(is_near(camera.local_position(), rig.finalcampoint->local_position()));
    press(controls().hideCharButton);
    game.wait(1);
    EXPECT_TRUE(is_near(camera.local_position(), start));
}

TEST_F(Prototype, ZoomStopsAtFortyAndTheHideButtonBringsTheNormalViewBack) {
    press(controls().unhideCharButton);
    game.wait(1);
    press(controls().zoom_icon);
    press(controls().zoom_icon);  // a second routine while the first is running
    EXPECT_TRUE(controls().sniper_target_1->object().active());
    game.wait(1);
    EXPECT_EQ(field_of_view(), 40);
    EXPECT_TRUE(controls().is_view_zoom);
    press(controls().hideCharButton);
    EXPECT_EQ(field_of_view(), 60);
    EXPECT_FALSE(controls().sniper_target_1->object().active());
    EXPECT_FALSE(hero().isStand());
    EXPECT_TRUE(controls().unhideCharButton->object().active());
}

TEST_F(Prototype, ZoomFromCoverRisesFirstAndZoomsHalfASecondLater) {
    press(controls().zoom_icon);
    EXPECT_TRUE(hero().isStand());
    EXPECT_FALSE(controls().sniper_target_1->object().active());
    // Just over the half second, so a zoom that starts much later fails here.
    game.wait(0.55f);
    EXPECT_TRUE(controls().sniper_target_1->object().active());
}

TEST_F(Prototype, RunsStayWithinTheWaveAndArriveWithTheNextCoversLimits) {
    press(controls().runLeftSide);  // already at the wave's left edge: he stays, but the run still ends
    game.wait(0.5f);
    EXPECT_EQ(hero().c_index, 0);
    EXPECT_FALSE(hero().runstarted);
    // The third run starts at the wave's last cover: he stays at 2, and runstarted must still go
    // back to false or the wait fails.
    for (int expected : {1, 2, 2}) {
        press(controls().runRightSide);
        game.until([&] { return !hero().runstarted; }, 10, "the arrival");
        EXPECT_EQ(hero().c_index, expected);
        EXPECT_LT(glm::distance(hero().main_char->position(), hero().CharLocs[expected]->position()), 0.001f);
    }
    EXPECT_TRUE(ControllerScript::is_Cam_Restricted);
    // Compares the pointers, not the values, so limits that merely equal those of the cover do not
    // pass.
    EXPECT_EQ(ControllerScript::obj->cam_restrict_vals.get(), hero().CamLocs[2]->get<CamRestrictions>().get());
}

TEST_F(Prototype, ADragPastTheLimitsSnapsTheAimBackToThem) {
    ControllerScript& rig = *ControllerScript::obj;
    const CamRestrictions& limits = *rig.cam_restrict_vals;
    game.drag({0.3f, 0.2f}, {0.9f, 0.9f}, 0.5f);
    game.wait(0.5f);  // the last movement goes on being applied
    EXPECT_NEAR(yaw(rig), limits.rightlimit, 0.01f);
    EXPECT_NEAR(rig.init_target->position().y, limits.toplimit, 0.01f);
    // Both axes start at one limit here, so this drag has to carry the aim across the whole range
    // to the opposite one.
    game.drag({0.9f, 0.9f}, {0.1f, 0.1f}, 0.5f);
    game.wait(0.5f);
    EXPECT_NEAR(yaw(rig), limits.leftlimit, 0.01f);
    EXPECT_NEAR(rig.init_target->position().y, limits.bottomlimit, 0.01f);
}

}  // namespace
