/*
 * Fires the guns of the first-person rig on a range and checks bullets, HUD values, cameras and
 * the messages that targets receive. SetUp wires a HUD into UIcontrol::Mee before the rig is
 * assembled. After that, draw() picks a gun and keeps it in `gun`, and hold_fire() and the zoom
 * messages go to that object. Hits come back through Dummy, which writes down what it is sent.
 */
#include <cmath>

#include "content/effects/effects.h"
#include "content/guns/gun_rigs.h"
#include "flow/game_layers.h"
#include "flow/uicontrol.h"
#include "platform/anim/animator.h"
#include "platform/anim/clip_player.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "platform/render/picture.h"
#include "platform/render/screen.h"
#include "platform/render/text.h"
#include "platform/scene/object.h"
#include "platform/scene/scenes.h"
#include "player/recoilrecovery.h"
#include "player/shortgun.h"
#include "player/sniper.h"
#include "player/weaponmanager.h"
#include "player/weaponscript.h"
#include "support/support.h"

namespace {

/// Notes the messages that a shot sends.
class Dummy : public Behaviour {
public:
    // Messages are appended without separators, so their order and number both show: three hits of
    // 50 read "505050".
    std::string heard;

    const MessageTable& messages() const override {
        static const MessageTable table{{"Checkhealth", &Dummy::hurt},
                                        {"Headshot", &Dummy::headshot},
                                        {"Death", &Dummy::death},
                                        {"Blastnow", &Dummy::blast}};
        return table;
    }

private:
    // The cast drops the decimals, since std::to_string of a float 80 gives "80.000000".
    void hurt(float damage) { heard += std::to_string(static_cast<int>(damage)); }
    void headshot() { heard += "head"; }
    void death() { heard += "death"; }
    void blast() { heard += "blast"; }
};

/// The first-person rig on a range, with a HUD that only keeps notes.
class GunRange : public testing::Test {
protected:
    void SetUp() override {
        // These are statics and outlive a test, so they are set anew before each one. The tests
        // count on them: 24 bullets in the automatic, damage of 80 from the sniper, and zoomed
        // fields of view of 12 and 30.
        Sniper::Powervalue = 80, Sniper::Magazinesvalue = 5, Sniper::Scopevalue = 12;
        Weaponscript::Powervalue = 15, Weaponscript::Magazinesvalue = 24, Weaponscript::Scopevalue = 30;
        Object& hud = scenes::create("Hud");
        hud.set_active(false);
        // The guns find the HUD through Mee, and the tests read back what was written to its text
        // and crosshair.
        UIcontrol::Mee = hud.add<UIcontrol>();
        UIcontrol::Mee->Noofbullets = hud.add<Text>();
        UIcontrol::Mee->Crosshairimage = hud.add_child("Crosshair");
        scenes::assemble([&] { view = add_first_person_view(scenes::create("Aiming rig")); });
    }

    // Draws the gun in slot `number`, which must carry a T or a type derived from it. `wire` runs
    // before Changeweapon, so its settings are in place when the gun comes up. The static
    // Changedweaponnumber is set in the same call, to keep it in step with the argument, and half
    // a second passes before the gun is used.
    template <class T>
    T& draw(
        int number, const std::function<void(T&)>& wire = [](T&) {}) {
        gun = Weaponmanager::Mee->Weapons[number];
        wire(*gun->get<T>());
        Weaponmanager::Mee->Changeweapon(Weaponmanager::Changedweaponnumber = number);
        run_seconds(0.5f);
        return *gun->get<T>();
    }

    // A held trigger is one Gunfire message per frame. The gun itself decides which of them become
    // shots, so `frames` is not a number of bullets.
    void hold_fire(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            gun->send_up("Gunfire");
            run_frames(1);
        }
    }

    /// Something of a head's size, straight ahead.
    Object& put_ahead(Object& root, float distance) {
        Object& part = root.add_child("Part", view.world_camera->position() + axis::forward * distance);
        part.add<SphereCollider>(0.12f);
        return part;
    }

    FirstPersonView view;
    Ref<Object> gun;
};

}  // namespace

TEST_F(GunRange, AShotPassesCoverMarkersAndTellsWhatItHits) {
    // Both markers stand in the line of fire, at 5 and 8, with the target at 90. A shot stopped by
    // either layer would leave the dummy without a message.
    put_ahead(scenes::create("Marker"), 5).layer = layer::markers;
    put_ahead(scenes::create("Used marker"), 8).layer = layer::blocked;
    Object& target = scenes::create("Target");
    auto& dummy = target.add<Dummy>();
    // The collider sits on a child while Dummy sits on the root, so a message has to travel from
    // the part that was hit up to its parent.
    Object& part = put_ahead(target, 90);
    draw<Sniper>(7);
    gun->send_up("Zoom");
    const std::pair<const char*, const char*> cases[] = {{"Enemy", "80"},
                                                         {"AIcharacter", "80"},
                                                         {"Enemyhead", "head"},
                                                         {"Hostage", "death"},
                                                         {"Explosionbarell", "blast"}};
    // Nine bullets are enough for the five cases without a reload in between.
    gun->get<Sniper>()->bulletsLeft = 9;
    for (auto [tag, message] : cases) {
        // The rifle needs time between shots. A single frame of fire sent too early would be
        // ignored and leave `heard` empty.
        run_seconds(1.5f);
        part.tag = tag;
        dummy.heard.clear();
        hold_fire(1);
        EXPECT_EQ(dummy.heard, message) << tag;
    }
    // The name is that of the root, not of the "Part" that was hit. Finalhit comes from the last
    // case, the barrel, and five shots out of nine bullets leave the 4 after the slash.
    EXPECT_EQ(UIcontrol::Mee->Enemyname, "Target");
    EXPECT_EQ(UIcontrol::Mee->Finalhit, "Barell");
    EXPECT_EQ(UIcontrol::Mee->Noofbullets->text, "5/4");
}

TEST_F(GunRange, HeldFireKeepsItsPaceAndABurstIsThreeShots) {
    auto& automatic = draw<Weaponscript>(1);
    hold_fire(60);
    run_frames(2);
    // Sixty messages cost only eight bullets, about one shot in seven or eight frames.
    EXPECT_EQ(automatic.bulletsLeft, 24 - 8);

    auto& burst = draw<Weaponscript>(3);
    // One frame of trigger starts the whole burst, and the second that follows lets the remaining
    // shots go off by themselves.
    hold_fire(1);
    run_seconds(1);
    EXPECT_EQ(burst.bulletsLeft, 24 - 3);
}

TEST_F(GunRange, RunningDryDoesNotLockTheHud) {
    // One gun of each kind, Weaponscript in slot 1 and Sniper in slot 7, both reached through
    // their common type Gun.
    for (int number : {1, 7}) {
        auto& dry = draw<Gun>(number);
        // With no magazines left a reload could never finish, so a gun that started one would
        // leave Isreloading set.
        dry.bulletsLeft = dry.magazines = 0;
        hold_fire(90);
        EXPECT_FALSE(UIcontrol::Mee->Isreloading) << number;
        EXPECT_EQ(dry.bulletsLeft, 0);
    }
}

TEST_F(GunRange, LooseBulletsTopUpTheMagazine) {
    auto& rifle = draw<Weaponscript>(1, [](auto& made) { made.ammoMode = Weaponscript::Ammo::Bullets; });
    rifle.bulletsLeft = 0;
    // In this mode `magazines` counts single bullets. Filling the empty magazine takes 24 of the
    // 30 and leaves 6.
    rifle.magazines = 30;
    run_seconds(7);
    EXPECT_EQ(rifle.bulletsLeft, 24);
    EXPECT_EQ(rifle.magazines, 6);
    EXPECT_FALSE(rifle.reloading);
}

TEST_F(GunRange, TheScopeNarrowsTheViewAndIsLeftWhenTheRifleComesBack) {
    auto& rifle = draw<Sniper>(7);
    const auto camera = view.world_camera->get<Camera>();
    gun->send_up("Zoom");
    run_seconds(1);
    EXPECT_EQ(camera->field_of_view, 12);
    EXPECT_TRUE(UIcontrol::Mee->Crosshairimage->active());

    Weaponscript::Silencevalue = 1;
    // The rifle is put away while still zoomed. It must come back with the scope off and the
    // camera at its usual 40, not at the 12 it was left with.
    draw<Weaponscript>(1);
    EXPECT_TRUE(UIcontrol::Issilentfire);
    draw<Sniper>(7);
    EXPECT_FALSE(UIcontrol::Issilentfire);
    EXPECT_FALSE(rifle.inScope);
    EXPECT_EQ(camera->field_of_view, 40);
}

TEST_F(GunRange, ANarrowViewSwaysTheSlowerTheNarrowerItIsAndAWideOneHoldsStill) {
    draw<Sniper>(7);
    Object& lens = *view.world_camera;
    const Animator& sway = *lens.get<Animator>();
    gun->send_up("Zoom");
    run_seconds(2);
    EXPECT_TRUE(sway.enabled());
    // The speed is the zoomed field of view over the usual one, here 12 / 40 = 0.3.
    EXPECT_FLOAT_EQ(sway.speed, 12.0f / 40);

    gun->send_up("Zoom");
    run_seconds(0.5f);
    EXPECT_FALSE(sway.enabled());
    // A sway that merely stopped would leave the lens wherever it was, so its offset has to return
    // to zero as well.
    EXPECT_EQ(lens.local_position(), Vec3{});
}

TEST_F(GunRange, TheAssaultGunSpreadsAndKicksAtTheHipAndRisesToTheEye) {
    auto& rifle = draw<Weaponscript>(1);
    const auto world = view.world_camera->get<Camera>();
    const float pitch = view.weapon_camera->local_angles().x;
    // With recovery off, the pitch after the burst is the plain sum of the kicks, which is
    // compared with kickUpside * shots below.
    view.weapon_camera->get<RecoilRecovery>()->set_enabled(false);
    hold_fire(18);
    EXPECT_FLOAT_EQ(rifle.triggerTime, 5);
    const Vec2 piece = pictures::size_of(rifle.crosshairFirstModeHorizontal);
    // The piece starts from half the sum of screen and piece width, cut to a whole number, and
    // moves out by the spread. A screen 1000 wide and a piece 20 wide would give 510 plus five
    // times adjustMaxCroshairSize.
    EXPECT_EQ(rifle.position1.x, std::trunc((screen::size().x + piece.x) / 2) + 5 * rifle.adjustMaxCroshairSize);
    const int shots = 24 - rifle.bulletsLeft;
    EXPECT_GT(shots, 1);
    // Angles may wrap round, so the difference is brought into -180 to 180 first: from 0 to 358
    // counts as -2. Kicking upward lowers x, hence the minus sign.
    EXPECT_NEAR(std::remainder(view.weapon_camera->local_angles().x - pitch, 360.0f), -rifle.kickUpside * shots, 1e-3f);

    gun->send_up("Zoom");
    run_frames(1);
    EXPECT_FALSE(rifle.Gunobj->get<Drawable>()->enabled());
    EXPECT_TRUE(UIcontrol::Mee->Crosshairimage->active());
    // Raising the gun to the eye brings the spread from 5 down to 1 within a frame, while the move
    // to aimPosition is given a quarter of a second.
    EXPECT_FLOAT_EQ(rifle.triggerTime, 1);
    run_seconds(0.25f);
    EXPECT_EQ(gun->local_position(), rifle.aimPosition);
    EXPECT_EQ(world->field_of_view, 30);

    gun->send_up("Zoom");
    run_seconds(0.1f);
    EXPECT_EQ(world->field_of_view, 40);
    EXPECT_TRUE(rifle.Gunobj->get<Drawable>()->enabled());
    EXPECT_FALSE(UIcontrol::Mee->Crosshairimage->active());
}

TEST_F(GunRange, AShotgunVolleyIsAllItsPelletsForOneBullet) {
    const auto& lender = draw<Weaponscript>(1);
    Weaponmanager::Mee->Changeweapon(0);
    // This gun has no slot in Weapons. hold_fire() sends to `gun`, so pointing that at the new
    // child is enough to fire it, and the flash and light are borrowed from the rifle.
    gun = Weaponmanager::Mee->object().add_child("Shotgun");
    auto& shotgun = gun->add<Shortgun>();
    shotgun.pelletsPerShot = 3;
    shotgun.muzzleFlash = lender.muzzleFlash;
    shotgun.muzzleLight = lender.muzzleLight;
    shotgun.Metal = shotgun.Concrete = shotgun.Wood = shotgun.Dirt = shotgun.Blood = shotgun.untagged = effects::dust();
    Object& target = scenes::create("Target");
    auto& dummy = target.add<Dummy>();
    put_ahead(target, 10).tag = "Enemy";
    run_seconds(0.5f);
    hold_fire(3);
    // Each of the three pellets reports its own 50, yet the count drops by a single bullet, to 49.
    // Three frames of fire still make one volley.
    EXPECT_EQ(dummy.heard, "505050");
    EXPECT_EQ(UIcontrol::Mee->Noofbullets->text, "50/49");
}

TEST_F(GunRange, ALauncherWaitsForItsReload) {
    auto& launcher = draw<Weaponscript>(1, [](Weaponscript& made) {
        made.firstMode = Weaponscript::fireMode::launcher;
        made.canReloadLauncher = true;
        made.reloadlauncher = "Reload";
        made.launchPosition = made.fireLauncherAnimGO = made.weaponAnim;
        made.weaponAnim->get<ClipPlayer>()->add_clip("FireGL", make_clip({}));
        made.projectileTemplate = {"Rocket", [](Object& root) {
                                       // Without gravity the rocket flies level, so its z alone
                                       // tells how far it has come.
                                       root.add<Body>().feels_gravity = false;
                                       root.add<SphereCollider>(0.1f);
                                   }};
    });
    hold_fire(120);
    EXPECT_EQ(launcher.projectiles, 19);
    EXPECT_NEAR(scenes::find("Rocket(Clone)")->position().z, 60, 2);
    // Another 60 frames of held fire release just one more projectile, from 19 to 18.
    hold_fire(60);
    EXPECT_EQ(launcher.projectiles, 18);
}
