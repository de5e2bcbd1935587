// The soldiers in the first level, against the real player and HUD.

#include "enemies/disableplayerai.h"
#include "enemies/moveai.h"
#include "flow/uicontrol.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scenes.h"
#include "player/player.h"
#include "playtest/shortcut.h"
#include "presentation/cutaways.h"
#include "results/checklevelstatus.h"
#include "support/support.h"

namespace {

class FirstLevel : public testing::Test {
protected:
    // The tap on Okbtn must wait until the opened level has stopped game time; the 3 s after it
    // let play get under way.
    void SetUp() override {
        open_level(game, 1);
        game.until([] { return game_time::scale() == 0; });
        game.tap("Okbtn");
        game.wait(3);
    }

    // Returns only once the alert is up, so whatever a test measures next starts from that moment.
    void rise_and_fire() {
        game.tap("Dock");
        game.wait(2);
        game.tap("Fire");
        game.until([] { return MoveAI::Isattacking; }, 1, "the alert");
    }

    // The trigger is centred on the subject, so he is inside it from the start and need not walk
    // in.
    static Object& zone_around(Object& subject) {
        Object& zone = scenes::create("Zone", subject.position());
        zone.add<SphereCollider>(1).set_trigger(true);
        return zone;
    }

    Driver game;
};

TEST_F(FirstLevel, SoldiersKillAPlayerWhoOnlyStandsThere) {
    rise_and_fire();
    // until returns the time it took: he must die within 60 s, but not in the first 8.
    float lasted = game.until([] { return Player::Mee->Isplayerdead; }, 60, "his death");
    EXPECT_GT(lasted, 8);
}

TEST_F(FirstLevel, SoldiersCannotHitAPlayerWhoDucks) {
    rise_and_fire();
    game.wait(1.5f);
    game.tap("Dock");
    game.wait(2);
    // Health is read after 2 s down, so hits taken while he stood do not count.
    float health = Player::Mee->Health;
    int frames_under_fire = 0;
    // Frames that show a tracer prove the soldiers kept firing; unchanged health alone would also
    // fit silence.
    game.on_frame = [&] { frames_under_fire += scenes::find("Tracer") ? 1 : 0; };
    game.wait(45);
    EXPECT_GT(frames_under_fire, 100);
    EXPECT_EQ(Player::Mee->Health, health);
}

TEST_F(FirstLevel, SoldiersWearTheirHealthBarsOverTheirHeads) {
    const Camera& view = *Player::Mee->Maincam->get<Camera>();
    const Camera& hud = *UIcontrol::Mee->Cam;
    ASSERT_FALSE(scenes::all<DisableplayerAI>().empty());
    for (Ref<DisableplayerAI> overlay : scenes::all<DisableplayerAI>()) {
        // Bar and soldier are seen by different cameras, so they are compared in viewport
        // coordinates, where only x and y must agree.
        Vec3 overhead = view.world_to_viewport(overlay->object().position() + axis::up * 1.5f);
        Vec3 bar = hud.world_to_viewport(overlay->Healthbar->position());
        EXPECT_TRUE(is_near({bar.x, bar.y, 0}, {overhead.x, overhead.y, 0}, 0.01f));
        EXPECT_LT(bar.z, hud.far_clip);
    }
}

TEST_F(FirstLevel, SoldierWhoEscapesLosesTheMission) {
    Object& runner = scenes::all<MoveAI>()[0]->object();
    Object& camera = scenes::create("Escape camera");
    zone_around(runner).add<Enablecam>().Camerobj = camera;
    game.wait(0.2f);
    EXPECT_FALSE(runner.active());
    EXPECT_TRUE(camera.active());
    // Counted after the 0.2 s wait, so the loss comes about 6 s after the zone is set.
    EXPECT_NEAR(game.until_scene("Levelcomplete"), 5.8f, 0.2f);
    EXPECT_EQ(Checklevelstatus::Showgroup, "Levelfail");
}

TEST_F(FirstLevel, HostageSceneTakesTheViewOnceAndGivesItBack) {
    Object& camera = scenes::create("Hostage camera");
    camera.set_active(false);
    Object& zone = zone_around(Player::Mee->object());
    zone.add<Showscene>().Hostagecam = camera;
    game.wait(2);
    EXPECT_TRUE(camera.active());
    EXPECT_FALSE(Player::Mee->Maincam->active());
    // Now 4.2 s in: the zone has gone along with its camera, and rising to fire shows that the
    // controls work again.
    game.wait(2.2f);
    EXPECT_FALSE(camera.active() || zone.active());
    rise_and_fire();
}

}  // namespace
