// The vans of the van mission as bodies on driven wheels, on open ground.

#include "content/vehicles/van.h"
#include "content/vehicles/van_mission.h"
#include "enemies/bombexplosion.h"
#include "enemies/vehicle.h"
#include "enemies/yard.h"
#include "platform/physics/body.h"

namespace {

// Widens Yard's ground for long drives. The box keeps its width and thickness but grows to 300
// along z, from -150 to 150, so a van that starts at z = -100 has ground under it; Yard's own 60
// would end at z = -30.
class Vans : public Yard {
protected:
    Vans() {
        ground.get<BoxCollider>()->set_size({60, 1, 300});
        // Yard's constructor has already set Player::Mee, and bullet_camera is initialised before
        // this body runs, so both can be used here. The camera starts inactive, so vans drive at
        // normal speed until a test turns it on.
        Player::Mee->Followbulletsetup = bullet_camera;
        bullet_camera.set_active(false);
    }

    /// A marked van, which sets them all off after its 5 s.
    static Van make_van(Vec3 at = {0, 0, -100}) {
        // The optional lets the callback build the van inside assemble while the function still
        // returns it by value.
        std::optional<Van> van;
        scenes::assemble([&] { van.emplace(add_van(at, 0, rgb(0xe0dccf))); });
        van->drive.get<Vehicle>()->Checkforthis = true;
        return *van;
    }

    /// Where its body is, every tenth of a second.
    static List<Vec3> path_of(const Van& van, float seconds) {
        List<Vec3> path;
        // Each sample is taken after its step, so the first is 0.1 s after the call; 14 s gives
        // 140 samples.
        for (int i = 0; i < seconds * 10; ++i) {
            run_seconds(0.1f);
            path.push_back(van.body.position());
        }
        return path;
    }

    // A length is never negative, so this cannot tell rolling back from driving on; tests compare
    // positions for that.
    static float speed_of(const Van& van) { return glm::length(van.body.get<Body>()->velocity()); }

    Object& bullet_camera = scenes::create("Bullet camera");
};

TEST_F(Vans, HoldThenDriveStraightAtATownPaceAndBrakeWithoutRollingBack) {
    const Van van = make_van();
    const Vec3 start = van.body.position();
    run_seconds(4.9f);
    EXPECT_TRUE(is_near(van.body.position(), start, 0.02f)) << "they hold for their first 5 s";

    run_seconds(0.6f);
    EXPECT_GT(van.body.position().z, start.z + 0.2f) << "and then set off";
    EXPECT_LT(speed_of(van), 3) << "not at full speed at once";
    // 12 s in all, so about 7 s of driving, by which time the speed must have settled near 5.
    run_seconds(6.5f);
    EXPECT_NEAR(speed_of(van), 5, 0.5f);
    EXPECT_NEAR(van.body.position().x, start.x, 0.1f);
    EXPECT_NEAR(van.body.position().y, start.y, 0.05f) << "all four wheels on the ground";
    EXPECT_NEAR(van.body.forward().y, 0, 0.01f);

    Vehicle::Isstop = true;
    const float braked_at = van.body.position().z;
    const List<Vec3> stopping = path_of(van, 6);
    EXPECT_LT(stopping.back().z - braked_at, 6) << "it stops within a few lengths";
    EXPECT_LT(speed_of(van), 0.05f);
    // Compares neighbouring samples, so a short roll backwards fails even if the van ends up
    // ahead; the millimetre allows for jitter.
    for (int i = 1; i < stopping.count(); ++i) EXPECT_GE(stopping[i].z, stopping[i - 1].z - 1e-3f);
}

TEST_F(Vans, CrawlWhileTheBulletCameraFlies) {
    const Van van = make_van();
    run_seconds(9);
    bullet_camera.set_active(true);
    run_seconds(1);
    EXPECT_LT(speed_of(van), 0.3f);
    const float from = van.body.position().z;
    // Less than 0.5 in 2 s is a crawl below 0.25 per second, yet z must still grow, so a full stop
    // fails too.
    run_seconds(2);
    EXPECT_GT(van.body.position().z, from);
    EXPECT_LT(van.body.position().z, from + 0.5f);
}

TEST_F(Vans, DriveTheSamePathEveryTime) {
    const Van first = make_van();
    const List<Vec3> once = path_of(first, 14);
    // The second van starts on the same spot, so the first has to be gone, and the frame lets its
    // removal take effect.
    first.root.remove();
    run_frames(1);
    // Isstop is static and still cleared from the first drive; set again, it makes the second van
    // hold before it starts, as the first did.
    Vehicle::Isstop = true;

    const List<Vec3> again = path_of(make_van(), 14);
    ASSERT_EQ(once.count(), again.count());
    for (int i = 0; i < once.count(); ++i) EXPECT_TRUE(is_near(once[i], again[i], 1e-4f)) << "at " << i;
    EXPECT_GT(again.back().z - again.front().z, 30) << "the path is a drive, not a standstill";
}

TEST_F(Vans, SafeBombBringsTheBoomDownAcrossTheRoadAndThenGivesTheViewBack) {
    const Vec3 road_along = rotation_of({0, 90, 0}) * axis::forward;
    constexpr float reach = 7;
    Bombexplosion* charge = nullptr;
    Ref<Object> arm;
    scenes::assemble([&] {
        Object& gate = add_boom_gate(ground, {0, 0, 5}, 90, reach);
        arm = gate.child("Arm");
        charge = &add_safe_bomb(ground, {1, 0, 6}, gate, {10, 3, -10});
    });
    // Worked out afresh at each call, so it follows the arm as it falls.
    const auto tip = [&] { return arm->to_world({reach, 0, 0}); };
    run_frames(1);
    EXPECT_GT(tip().y, reach - 1) << "raised";

    Vehicle::Isstop = true;
    charge->object().send("Safeblast");
    EXPECT_TRUE(charge->object().get<Collider>()->enabled()) << "ignored while the vans hold";
    Vehicle::Isstop = false;
    charge->object().send("Safeblast");
    EXPECT_TRUE(charge->Cameraobj->active());
    run_seconds(5.6f);
    EXPECT_NEAR(tip().y, 1.15f, 0.05f);
    const Vec3 across = tip() - arm->position();
    EXPECT_NEAR(glm::length(Vec2{across.x, across.z}), reach, 0.05f);
    // With a length of 7, a dot product within 0.05 means less than half a degree off square to
    // the road.
    EXPECT_NEAR(glm::dot(across, road_along), 0, 0.05f);
    EXPECT_FALSE(charge->Cameraobj->active()) << "play goes on";
    EXPECT_FALSE(charge->object().get<Collider>()->enabled());
}

TEST_F(Vans, TheLoweredBoomHoldsADrivingVanUp) {
    const Van van = make_van();
    Bombexplosion* charge = nullptr;
    scenes::assemble([&] {
        // The boom reaches from x = -4.1 to 4.1, across the van's path at x = 0.
        Object& gate = add_boom_gate(ground, {-4.1f, 0, -70}, 0, 8.2f);
        charge = &add_safe_bomb(ground, {-3.6f, 0, -71}, gate, {10, 3, -60});
    });
    // The charge ignores Safeblast while the vans hold, so the message has to wait until they have
    // set off.
    run_seconds(5.1f);
    charge->object().send("Safeblast");
    run_seconds(12);
    EXPECT_LT(van.body.position().z, -70 - 2.6f) << "stopped short of the boom";
    EXPECT_GT(van.body.position().z, -76) << "and not far short of it";
    EXPECT_LT(speed_of(van), 0.2f);
    EXPECT_NEAR(van.body.forward().y, 0, 0.05f) << "on its wheels";
}

}  // namespace
