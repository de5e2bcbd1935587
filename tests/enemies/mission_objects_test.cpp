/*
 * Plays out single pieces of a mission in the yard: a hostage with his executioner or captor, a
 * helicopter with its gunner, and things that blow up. Each test builds its piece by hand, moves
 * time on and checks the outcome, often on both sides of a delay or a distance. Pieces that wait
 * for the alert get it by setting MoveAI::Isattacking, which all soldiers share; the barrel and
 * the hurt captor must raise it themselves.
 */
#include "content/people/people.h"
#include "enemies/barellblast.h"
#include "enemies/bombexplosion.h"
#include "enemies/helienemy.h"
#include "enemies/helimove.h"
#include "enemies/hostageai.h"
#include "enemies/hostageai2.h"
#include "enemies/hostagehit.h"
#include "enemies/vehicle.h"
#include "enemies/yard.h"
#include "platform/physics/body.h"
#include "platform/render/sprite.h"

namespace {

class MissionObjects : public Yard {
protected:
    // The root stands one unit above the ground point, and Hostagepos lies one unit ahead of it.
    // The camera object is made here because Hostagehit needs one of its own for each hostage.
    Hostagehit& hostage(Vec3 ground_point) {
        Object& root = scenes::create("Hostage", ground_point + axis::up);
        root.tag = "Hostage";
        add_hostage_figure(root);
        root.add_child("Hostagepos", {0, 0, 1});
        root.add_child("Aimpos", {0, -0.1f, 0});
        auto& made = root.add<Hostagehit>();
        made.Cameraobj = scenes::create("Hostage camera");
        return made;
    }
};

TEST_F(MissionObjects, ExecutionerRunsToTheHostageAfterTheAlertAndKillsHim) {
    Hostagehit& victim = hostage({10, 0, 5});
    auto& executioner = soldier({0, 0, 10}).object().add<HostageAI2>();
    // Ten quiet seconds come first, to show that his delay runs from the alert and not from his
    // creation. He is still idle 7.8 s after the alert, and the next test has him active within 9.
    run_seconds(10);
    MoveAI::Isattacking = true;
    run_seconds(7.8f);
    EXPECT_FALSE(executioner.Activenow);
    EXPECT_TRUE(within(6, [&] { return victim.Health == 0; }));
}

TEST_F(MissionObjects, ExecutionerKilledOnHisRunStopsThereAndNeverFires) {
    Hostagehit& victim = hostage({10, 0, 5});
    // The local name hides the fixture's method, hence the this-> in the call.
    MoveAI& soldier = this->soldier({0, 0, 20});
    auto& executioner = soldier.object().add<HostageAI2>();
    MoveAI::Isattacking = true;
    ASSERT_TRUE(within(9, [&] { return executioner.Activenow; }));
    run_seconds(0.5f);
    // A hit for exactly the health he has left must already kill.
    soldier.Checkhealth(soldier.Health);
    const Vec3 fell = soldier.object().position();
    // The body is cleared away after a while, so it is watched while it lies there.
    const Ref<HostageAI2> dead = executioner;
    // The loop also ends when the body is removed and the Ref turns null. The count makes sure
    // that it did not end at once and so check nothing.
    int frames_seen = 0;
    for (int frame = 0; frame < 8 * 60 && dead; ++frame, ++frames_seen) {
        ASSERT_FALSE(dead->Islook);
        ASSERT_LT(glm::distance(dead->object().position(), fell), 2);
        run_frames(1);
    }
    EXPECT_GT(frames_seen, 60);
    EXPECT_GT(victim.Health, 0);
}

TEST_F(MissionObjects, HurtCaptorFiresAtTheHostageThoughHisOwnAlertComesWithIt) {
    Hostagehit& victim = hostage({10, 0, 5});
    MoveAI& guard = soldier({10, 0, 7});
    Player::Mee->Maincam = scenes::create("Camera");
    scenes::assemble([&] {
        auto& captor = guard.object().add<HostageAI>();
        captor.Playeranim = guard.Playeranim;
        captor.Targetobject = victim.object();
        captor.Hostagecamera = victim.Cameraobj;
    });
    // Tilts the muzzle 16 degrees so that the shot meets the hostage, who is only 2 units away.
    guard.object().child("Shooting point")->set_local_angles({16, 0, 0});
    run_seconds(1);
    // One point of damage provokes him without killing him. The hostage must live for 8 s and die
    // within the ninth, by which time the alert is up; it must not cancel the captor's shot.
    guard.Checkhealth(1);
    run_seconds(8);
    EXPECT_TRUE(MoveAI::Isattacking);
    EXPECT_GT(victim.Health, 0);
    EXPECT_TRUE(within(1, [&] { return victim.Health == 0; }));
}

TEST_F(MissionObjects, HelicopterCarriesItsGunnerAndLeavesWhenHeIsGone) {
    MoveAI& gunner = soldier({0, 10, 0});
    gunner.Isonhelicopter = true;
    // Held as a Ref, which turns null on removal; the last check relies on that.
    Ref<Object> helicopter = scenes::create("Helicopter", {0, 10, 0});
    helicopter->add<BoxCollider>(Vec3{4, 0.2f, 4});
    auto& pilot = helicopter->add<Helimove>();
    pilot.Helienemyobj = helicopter->add_child("Cabin");
    pilot.Helixtop = pilot.Helixback = helicopter->add_child("Rotor");
    pilot.Helixtop->add<Heliwing>().Timetofinish = 0.1f;
    pilot.Movepoints = {scenes::create("Hover", {10, 12, 5})};
    pilot.Finalpoint = scenes::create("Exit", {80, 30, 0});
    auto& seat = gunner.object().add<Helienemy>();
    seat.Enemypos = helicopter->add_child("Seat", {0, 1.1f, 0});
    seat.Helicopterobject = helicopter;
    MoveAI::Isattacking = true;

    run_seconds(5);
    // He rides 1.1 above the helicopter, so with the hover point at height 12 he ends up at 13.1.
    EXPECT_TRUE(is_near(gunner.object().position(), {10, 13.1f, 5}, 0.05f));
    EXPECT_GT(shots_of(gunner), 5);
    gunner.Die();
    // His death alone sends the helicopter off: it is at the exit within 9.5 s and removed in the
    // second after that.
    run_seconds(9.5f);
    EXPECT_TRUE(is_near(helicopter->position(), {80, 30, 0}));
    run_seconds(1);
    EXPECT_FALSE(helicopter);
}

TEST_F(MissionObjects, BarrelKillsThoseInReachAndRaisesTheAlert) {
    Object& barrel = scenes::create("Barrel", {0, 0.5f, 5});
    barrel.add<Sprite>(nullptr, Vec2{1});
    barrel.add<BoxCollider>(Vec3{0.6f, 1, 0.6f});
    barrel.add<Body>().set_kinematic(true);
    auto& blast = barrel.add<Barellblast>();
    blast.Brokenobj = barrel.add_child("Wreck");
    blast.Explosionpar = scenes::create("Explosion");
    // One soldier is 9 units from the barrel and the other 12, so the reach must end between the
    // two.
    MoveAI& beside = soldier({9, 0, 5});
    MoveAI& beyond = soldier({-12, 0, 5});
    run_frames(2);

    barrel.send("Blastnow");
    EXPECT_TRUE(beside.Stopnow);
    EXPECT_EQ(beyond.Health, beyond.Initialhealth);
    EXPECT_EQ(Leveltarget::Mee->Enemieskilled, 1);
    EXPECT_EQ(barrel.tag, "Normalbarell");
    EXPECT_TRUE(MoveAI::Isattacking);
    run_frames(10);
    // The barrel started at 0.5, so the blast has thrown it upwards, although its body was made
    // kinematic.
    EXPECT_GT(barrel.position().y, 1);
}

TEST_F(MissionObjects, ABlastEffectKillsTheSoldiersAroundItEachTimeItIsShown) {
    Object& effect = scenes::create("Great blast", {0, 0, 5});
    effect.set_active(false);
    effect.add<Bombeffect>();
    MoveAI& near = soldier({40, 0, 5});
    MoveAI& far = soldier({-56, 0, 5});
    run_frames(2);

    // Showing the effect is what kills, at once and with no frame run in between. The near soldier
    // is 40 units away and the far one 56, which brackets the reach.
    effect.set_active(true);
    EXPECT_TRUE(near.Stopnow);
    EXPECT_FALSE(far.Stopnow);
    EXPECT_EQ(far.Health, far.Initialhealth);

    effect.set_active(false);
    MoveAI& later = soldier({0, 0, 30});
    run_frames(2);
    effect.set_active(true);
    EXPECT_TRUE(later.Stopnow);
    // One kill for each showing: the first victim is not counted again by the second.
    EXPECT_EQ(Leveltarget::Mee->Enemieskilled, 2);
}

TEST_F(MissionObjects, RoadBombIgnoresShotsUntilTheVansDriveThenDropsTheRoad) {
    Player::Mee->Followbulletsetup = Player::Mee->Fpssetup;  // any inactive object
    Object& wheel = scenes::create("Wheel", {20, 0.5f, -20});
    wheel.add<SphereCollider>(0.5f);
    wheel.add<Body>().mass = 200;
    wheel.add<Vehicle>().Checkforthis = true;

    Object& road = scenes::create("Road", {-20, 6, 20});
    road.add<BoxCollider>(Vec3{4, 0.4f, 4});
    Object& bomb = scenes::create("Explosionbomb", {-20, 5, 20});
    bomb.add<Sprite>(nullptr, Vec2{1});
    Collider& target = bomb.add<SphereCollider>(0.3f);
    auto& charge = bomb.add<Bombexplosion>();
    charge.Explosionobj = scenes::create("Explosion");
    charge.Cameraobj = scenes::create("Blast camera");
    charge.Makevalue = true;

    // At 4.5 s the wheel has not moved yet, so a shot must leave the bomb whole, with its collider
    // on and its camera off.
    run_seconds(4.5f);
    bomb.send("Blastnow");
    EXPECT_TRUE(target.enabled());
    EXPECT_FALSE(charge.Cameraobj->active());
    EXPECT_NEAR(wheel.position().z, -20, 0.05f);

    // By 7.5 s the wheel has rolled more than 3 units, and the same message now sets the bomb off.
    run_seconds(3);
    EXPECT_GT(wheel.position().z, -17);
    bomb.send("Blastnow");
    EXPECT_TRUE(charge.Cameraobj->active());
    EXPECT_TRUE(Vehicle::Isstop);
    // The blast also stops the vehicles: the wheel must lose its speed while the road above the
    // bomb falls from height 6 to the ground.
    run_seconds(5);
    EXPECT_LT(road.position().y, 1);
    EXPECT_LT(glm::length(wheel.get<Body>()->velocity()), 1);
}

}  // namespace
