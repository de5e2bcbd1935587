/*
 * Plays the first mission through its buttons up to a shot that the camera follows, then checks
 * what the player gets back: time at full speed, the right camera and the right state of the
 * scope. Targets are placed directly in the line of fire, so a hit doesn't depend on where the
 * enemies walk. Waits between taps give the views time to change.
 */
#include "content/guns/guns.h"
#include "content/vehicles/van_mission.h"
#include "enemies/bombexplosion.h"
#include "enemies/moveai.h"
#include "enemies/vehicle.h"
#include "flow/game_layers.h"
#include "flow/leveltarget.h"
#include "flow/uicontrol.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scenes.h"
#include "player/followbullet.h"
#include "player/player.h"
#include "playtest/shortcut.h"
#include "presentation/cutaways.h"
#include "results/checklevelstatus.h"
#include "support/support.h"

namespace {

/// The first mission, with the rifle up.
class BulletCamera : public testing::Test {
protected:
    void SetUp() override {
        open_level(game, 1);
        game.until_touchable("Okbtn");
        game.tap("Okbtn");
        game.wait(6);
        press_dock();
    }

    // The wait lets the change of view finish before anything is aimed or fired.
    void press_dock() {
        game.tap("Dock");
        game.wait(2.5f);
    }

    // A point four units ahead of the weapon camera. It is worked out at the time of the call, so
    // take it after any change of view, just before the shot.
    Vec3 in_sights() {
        const auto eye = Player::Mee->Cameraweapon;
        return eye->position() + eye->forward() * 4.0f;
    }

    // Confirms that the bullet is being followed, in quarter speed. A failed ASSERT leaves this
    // helper but not the test that called it.
    void shoot() {
        game.tap("Fire");
        ASSERT_TRUE(Player::Mee->Followbulletsetup->active());
        EXPECT_EQ(game_time::scale(), 0.25f);
    }

    Driver game;
};

}  // namespace

TEST_F(BulletCamera, StrikesTheLastEnemyEvenIfHeHasLeftTheLine) {
    // Makes the next kill the last one needed, so the strike also completes the level.
    Leveltarget::Mee->Noofenemiestokill = 1;
    const auto enemy = scenes::all<MoveAI>()[0];
    Object& soldier = enemy->object();
    // A head of his that the test can place.
    Object& head = soldier.add_child("Decoy");
    head.tag = "Enemyhead";
    head.layer = layer::world;
    head.add<SphereCollider>(0.4f);
    head.set_position(in_sights());
    shoot();
    // Moves the head out of the line after the shot; with a radius of 0.4, three units are far
    // more than a near miss. The strike must still count.
    head.move_by({3, 0, 0});
    game.until([] { return bool(Disablebullet::Collisionobj); });
    EXPECT_EQ(game_time::scale(), 1);
    EXPECT_EQ(Checklevelstatus::Showgroup, "Levelcomplete");
    EXPECT_EQ(Checklevelstatus::Noofheadshots, 1);
}

TEST_F(BulletCamera, GivesPlayBackWhenTheRoadBombIgnoresTheStrike) {
    Object& bomb = scenes::create("Explosionbomb", in_sights());
    auto& shape = bomb.add<SphereCollider>(0.4f);
    bomb.add<Model>(bomb_mesh());
    auto& charge = bomb.add<Bombexplosion>();
    charge.Explosionobj = bomb.add_child("Blast");
    charge.Cameraobj = bomb.add_child("Blast camera");
    shoot();
    game.until([] { return !Player::Mee->Followbulletsetup->active(); });
    // The strike left the bomb's collider on, so the bomb ignored it. Play has to resume all the
    // same, with the level's clock running.
    EXPECT_TRUE(shape.enabled());
    EXPECT_FALSE(Leveltarget::Mee->Stoptimer);
    EXPECT_EQ(game_time::scale(), 1);

    // With this flag cleared the same bomb accepts a strike, seen below when its collider goes
    // off.
    Vehicle::Isstop = false;
    press_dock();
    press_dock();
    // Placed again because the view may have changed with the two presses.
    bomb.set_position(in_sights());
    shoot();
    game.until([&] { return !shape.enabled(); });
}

TEST_F(BulletCamera, HandsBackTheAimingViewWhenAnObjectiveRemainsAfterTheLastKill) {
    Leveltarget::Mee->Noofenemiestokill = 1;
    // Gives the level another objective, so the last kill alone doesn't end it and the view has to
    // return to the player.
    Leveltarget::Mee->Helicopterenemy = &scenes::create("Extractionpoint");
    Object& soldier = scenes::all<MoveAI>()[0]->object();
    Object& head = soldier.add_child("Decoy");
    head.tag = "Enemyhead";
    head.layer = layer::world;
    head.add<SphereCollider>(0.4f);
    game.tap("Zoom");
    game.wait(1.5f);
    const auto scope = UIcontrol::Mee->Crosshairimage;
    ASSERT_TRUE(scope->active());
    // Placed after zooming, so that it lies on the line the weapon camera has at the shot.
    head.set_position(in_sights());
    shoot();
    game.until([] { return !Player::Mee->Followbulletsetup->active(); });
    game.wait(1);
    EXPECT_FALSE(Player::Mee->Maincam->active());
    EXPECT_TRUE(Player::Mee->Cameraweapon->active_in_tree());
    EXPECT_EQ(game_time::scale(), 1);
    EXPECT_FALSE(scope->active()) << "the gun comes back out of the scope";

    game.tap("Zoom");
    game.wait(1.5f);
    // Zoom is a toggle: had it still counted as on, this tap would have switched it off instead.
    EXPECT_TRUE(scope->active()) << "and the scope button still brings it up";
}

TEST_F(BulletCamera, OtherCutawaysGiveBackTheSightsAndTheScopeAsTheyWere) {
    game.tap("Zoom");
    game.wait(1.5f);
    const auto scope = UIcontrol::Mee->Crosshairimage;
    ASSERT_TRUE(scope->active());
    // The state expected after a cutaway that isn't a followed bullet: the weapon camera is on,
    // the main one off and the scope still up, unlike the test above.
    const auto in_the_sights = [&](std::string_view after) {
        EXPECT_FALSE(Player::Mee->Maincam->active()) << after;
        EXPECT_TRUE(Player::Mee->Cameraweapon->active_in_tree()) << after;
        EXPECT_TRUE(scope->active()) << after;
    };

    auto& cut = scenes::create("Hostage scene").add<Showscene>();
    cut.Hostagecam = &scenes::create("Hostage camera");
    cut.Shownow();
    game.wait(1);
    cut.Disablenow();
    game.wait(0.5f);
    in_the_sights("the hostage cut");

    Vehicle::Isstop = false;
    Object& gate = add_boom_gate(scenes::create("Road side"), in_sights() + Vec3{2, -1, 0}, 0, 4);
    // The bomb's origin is set 0.73 below the line of sight, beside the gate that it belongs to.
    Bombexplosion& charge = add_safe_bomb(gate, in_sights() - Vec3{0, 0.73f, 0}, gate, {0, 3, -5});
    game.wait(0.5f);
    // Sets the bomb off by message, without a shot, so no bullet camera takes part in this
    // cutaway.
    charge.object().send("Safeblast");
    ASSERT_TRUE(charge.Cameraobj->active());
    EXPECT_FALSE(scope->active()) << "hidden with the rest of the HUD";
    game.until([&] { return !charge.Cameraobj->active(); }, 10);
    in_the_sights("the safe bomb's blast");
}
