/*
 * Checks the cameras of take-downs and of the thrown knife: where they stand, how they move, and
 * when they slow time, shake or show blood. Each take-down test fills in the camera while its rig
 * is off and then calls show(), which starts a new take-down. Times are measured in game time,
 * since the camera changes its pace.
 */
#include "presentation/cutscene_cameras.h"

#include <cmath>
#include "content/effects/effects.h"

#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scenes.h"
#include "support/support.h"

namespace {

/// A take-down's camera with seven spots and eight waypoints on a line, each 10 apart, so that a spot names itself.
class TakedownCamera : public testing::Test {
protected:
    TakedownCamera() {
        scenes::assemble([&] {
            rig = scenes::create("Set");
            // The rig is built switched off, so the camera does not start before a test has set
            // its fields and called show().
            rig->set_active(false);
            camera = rig->add_child("Camera").add<Melecam>();
            camera->object().add<Camera>();
            camera->Camtarget = rig->add_child("Focus", {0, 0, 5});
            for (int i = 0; i < 7; ++i) camera->Points.push_back(rig->add_child("Spot", {10.0f * i, 0, 0}));
            for (int i = 0; i < 8; ++i) camera->Waypoints.push_back(rig->add_child("Waypoint", {0, 0, -10.0f * i}));
        });
        // This static outlives a test. Without the reset, the framing that comes first would
        // depend on the tests run before.
        Melecam::randomnum = 0;
    }

    /// The index of the spot or waypoint that the camera stands on, or -1.
    int spot_index(const List<Ref<Object>>& spots) const {
        for (int i = 0; i < spots.count(); ++i)
            if (glm::distance(spots[i]->position(), camera->object().position()) < 1e-3f) return i;
        return -1;
    }

    // Counts game time and not frames, because slowed time needs more frames for the same
    // duration. It may overrun by part of a frame.
    static void run_game_seconds(double duration) {
        const double end = game_time::now() + duration;
        while (game_time::now() < end) run_frames(1);
    }

    void show() {
        rig->set_active(false);
        // The frame in between lets the rig be seen as off before it is switched on again.
        run_frames(1);
        rig->set_active(true);
    }

    Ref<Object> rig;
    Ref<Melecam> camera;
};

}  // namespace

TEST_F(TakedownCamera, TakeDownsTakeTurnsBetweenTheStillAndTheMovingFraming) {
    show();
    EXPECT_FALSE(camera->Looknow);
    // The still framing begins at one of spots 0 to 2 and has cut to one of spots 3 to 6 by 1.8
    // seconds.
    EXPECT_LT(spot_index(camera->Points), 3);
    run_game_seconds(1.8);
    EXPECT_GE(spot_index(camera->Points), 3);
    run_game_seconds(1);

    show();
    EXPECT_TRUE(camera->Looknow);
    const int start = spot_index(camera->Waypoints);
    // Waypoints 5 and 6 lie at z = -50 and -60, so heading for waypoint 0 means moving up along z.
    EXPECT_TRUE(start == 5 || start == 6) << start;
    const Vec3 from = camera->object().position();
    run_game_seconds(1);
    // It heads for waypoint 0, 50 or 60 away, at 1.5 a second of game time.
    EXPECT_NEAR(camera->object().position().z, from.z + 1.5f, 0.05f);
    EXPECT_TRUE(
        is_near(camera->object().forward(), unit(camera->Camtarget->position() - camera->object().position()), 1e-3f));

    show();
    EXPECT_FALSE(camera->Looknow);
}

TEST_F(TakedownCamera, StopsInFrontOfAWallBetweenItAndItsTarget) {
    // The wall is 0.2 thick around z = 2, with faces at 1.9 and 2.1. The spots are at z = 0 and
    // the target at 5, so the camera has to stop just beyond 2.1, on the target's side.
    scenes::assemble([] { scenes::create("Wall", {0, 0, 2}).add<BoxCollider>(Vec3{100, 10, 0.2f}); });
    show();
    const Vec3 eye = camera->object().position();
    const Vec3 target = camera->Camtarget->position();
    EXPECT_GT(eye.z, 2.1f);
    EXPECT_LT(eye.z, 2.5f);
    // Still on the way to the spot that it was sent to, one of the first three.
    bool on_the_way = false;
    // Seen from the target, the camera and its spot must lie in the same direction: it was pulled
    // closer along the line, not moved aside.
    for (int i = 0; i < 3; ++i)
        on_the_way |= bool(is_near(unit(eye - target), unit(camera->Points[i]->position() - target)));
    EXPECT_TRUE(on_the_way);
}

TEST_F(TakedownCamera, SlowsTimeOnceForHalfASecondOfGameTime) {
    show();
    // -1 stands for "not seen yet". The return to full pace is noted only after a slowdown, since
    // the scale is 1 at the start as well.
    double slowed_at = -1, back_at = -1;
    const double start = game_time::now();
    for (int frame = 0; frame < 300; ++frame) {
        run_frames(1);
        const double now = game_time::now() - start;
        if (game_time::scale() < 1 && slowed_at < 0) slowed_at = now;
        if (game_time::scale() == 1 && slowed_at >= 0 && back_at < 0) back_at = now;
    }
    EXPECT_GE(slowed_at, 0.74);
    EXPECT_LE(slowed_at, 1.76);
    EXPECT_NEAR(back_at - slowed_at, 0.5, 0.02);

    show();
    // By 1.9 seconds the slowdown has begun, as 1.76 is the latest start allowed above, and it may
    // still be running. Switching the rig off must not leave the game slowed.
    run_game_seconds(1.9);
    rig->set_active(false);
    EXPECT_EQ(game_time::scale(), 1);
}

TEST_F(TakedownCamera, BloodBurstsOneAfterAnotherAtTheirSpots) {
    camera->Bloodparticleprefab = effects::hit_puff();
    // Each delay counts from the burst before it, so 0.5, 1 and 1 give bursts at 0.5, 1.5 and 2.5.
    const std::pair<std::vector<float>, std::vector<double>> cases[] = {
        {{0.5f}, {0.5}},
        {{0.5f, 1, 1}, {0.5, 1.5, 2.5}},
    };
    for (const auto& [delays, expected] : cases) {
        camera->Bloodpos.clear();
        camera->timetoshow.clear();
        for (std::size_t k = 0; k < delays.size(); ++k) {
            camera->Bloodpos.push_back(rig->add_child("Blood", {0, 1, float(k)}));
            camera->timetoshow.push_back(delays[k]);
        }
        show();
        const double start = game_time::now();
        std::vector<double> bursts;
        bool was_shown = false;
        for (int frame = 0; frame < 240; ++frame) {
            run_frames(1);
            const bool shown = camera->Bloodparticle->active();
            // Only the change from hidden to shown is a burst, so the effect must disappear
            // between two of them to be counted twice.
            if (shown && !was_shown) {
                bursts.push_back(game_time::now() - start);
                EXPECT_TRUE(
                    is_near(camera->Bloodparticle->position(), camera->Bloodpos[int(bursts.size()) - 1]->position()));
            }
            was_shown = shown;
        }
        ASSERT_EQ(bursts.size(), expected.size());
        for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_NEAR(bursts[k], expected[k], 0.04) << k;
    }
}

TEST_F(TakedownCamera, ItsJoltsBeginAQuarterOneAndAQuarterAndTwoAndAHalfSecondsIn) {
    camera->Camtarget = nullptr;  // so that nothing but the jolts turns it
    show();
    const Quat rest = camera->object().rotation();
    camera->run(camera->Camshakes());
    const double start = game_time::now();
    // A jolt may pass through the resting angle; one that begins half a second after the last turn is a new one.
    std::vector<double> jolts;
    double last_turned = -1;
    // Runs on past the last expected jolt at 2.5, so that a fourth one soon after would be
    // noticed.
    while (game_time::now() - start < 3.2) {
        run_frames(1);
        const double now = game_time::now() - start;
        // A quaternion and its negative are the same rotation, so the sign of the dot product is
        // dropped. A value of nearly 1 means that the camera is at rest.
        if (glm::abs(glm::dot(camera->object().rotation(), rest)) > 1 - 1e-7f) continue;
        if (jolts.empty() || now - last_turned > 0.5) jolts.push_back(now);
        last_turned = now;
    }
    ASSERT_EQ(jolts.size(), 3u);
    const double expected[] = {0.25, 1.25, 2.5};
    for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(jolts[k], expected[k], 0.05) << k;
}

TEST(KnifeCamera, WithNothingToFollowKeepsTimeAtItsPace) {
    Ref<Knifecam> camera;
    scenes::assemble([&] { camera = scenes::create("Knife camera").add<Knifecam>(); });
    // Time is slowed as it is during a knife's flight. A camera with no knife to follow must bring
    // it back to 1 within two frames.
    game_time::set_scale(0.25f);
    run_frames(2);
    EXPECT_EQ(game_time::scale(), 1);
}
