/*
 * Checks the rigid bodies: falling, forces, fast movers, joint limits and ragdolls. Helpers build
 * crates and jointed figures, which tests then push, step by frames and compare with results
 * worked out by hand. Limbs start kinematic, so a figure keeps its pose until it is knocked down.
 * Random pushes come from fixed seeds, so a run can be repeated, and the last test demands exactly
 * equal places for it.
 */
#include "platform/random.h"
#include "platform/scene/game_time.h"
#include "props.h"

namespace {

Body& crate(Vec3 position, bool feels_gravity = true) {
    auto& body = prop<BoxCollider>("crate", position, Vec3{1}).object().add<Body>();
    body.feels_gravity = feels_gravity;
    return body;
}

// The limb's origin is its joint, and the capsule reaches from there along y. A negative length
// makes it hang down: -0.3 puts the centre at -0.15, while the collider itself gets the positive
// size.
Body& add_limb(Object& parent, Vec3 place, float radius, float length, float mass, Vec3 lower, Vec3 upper) {
    Object& limb = parent.add_child("limb", place);
    limb.add<CapsuleCollider>(radius, std::abs(length), Vec3{0, length / 2, 0});
    auto& body = limb.add<Body>();
    body.mass = mass;
    body.set_kinematic(true);
    auto& joint = limb.add<Joint>();
    joint.other = parent.get<Body>();
    joint.lower_limits = lower;
    joint.upper_limits = upper;
    return body;
}

/// A jointed figure with its pelvis first, all kinematic.
List<Ref<Body>> doll(Vec3 feet) {
    Object& pelvis = scenes::create("pelvis", feet + axis::up);
    scenes::assemble([&] {
        pelvis.add<BoxCollider>(Vec3{0.34f, 0.2f, 0.22f});
        pelvis.add<Body>().mass = 12;
        pelvis.get<Body>()->set_kinematic(true);
        Object& chest = add_limb(pelvis, {0, 0.1f, 0}, 0.17f, 0.45f, 20, Vec3{-25}, Vec3{25}).object();
        add_limb(chest, {0, 0.5f, 0}, 0.11f, 0.26f, 5, Vec3{-35}, Vec3{35});
        for (float side : {-1.0f, 1.0f}) {
            Body& arm = add_limb(chest, {0.23f * side, 0.4f, 0}, 0.05f, -0.3f, 3, {-120, -30, -70}, {50, 30, 70});
            // Limits of zero about y and z leave a hinge that bends one way only, from -130 to 0
            // about x; the lower leg below bends the opposite way.
            add_limb(arm.object(), {0, -0.3f, 0}, 0.045f, -0.35f, 2, {-130, 0, 0}, {});
            Body& thigh = add_limb(pelvis, {0.1f * side, -0.08f, 0}, 0.08f, -0.44f, 8, {-90, -20, -30}, {25, 20, 30});
            add_limb(thigh.object(), {0, -0.44f, 0}, 0.06f, -0.46f, 4, {}, {130, 0, 0});
        }
    });
    return pelvis.all_in_tree<Body>();
}

void knock_down(const List<Ref<Body>>& limbs, Vec3 force) {
    // All limbs are freed before the push, because a force on a kinematic body moves nothing.
    for (const auto& limb : limbs) limb->set_kinematic(false);
    limbs[1]->add_force_at(force, limbs[2]->object().position());
}

TEST(Bodies, FallLandReportTheCollisionOnceAndFallAgainWhenTheGroundGoes) {
    BoxCollider& floor = ground();
    Body& body = crate({0, 5.4f, 0});
    Witness& witness = body.object().add<Witness>();
    run_seconds(0.5f);
    EXPECT_NEAR(body.velocity().y, -physics::gravity / 2, 0.05f);
    run_seconds(4);
    // The crate is 1 high, so its centre comes to rest at 0.5.
    EXPECT_TRUE(is_near(body.object().position(), {0, 0.5f, 0}, 0.03f));
    // One contact although the crate lies there for seconds: touching is reported when it begins,
    // not on each frame.
    ASSERT_EQ(witness.contacts.size(), 1u);
    EXPECT_EQ(witness.contacts[0].other.get(), &floor);
    EXPECT_TRUE(is_near(witness.contacts[0].normal, axis::up, 0.01f));
    // A fall of 4.9 from 5.4 to 0.5 ends at sqrt(2 * 9.8 * 4.9) = 9.8. It is positive because it
    // is the floor's motion as seen from the crate.
    EXPECT_NEAR(witness.contacts[0].relative_velocity.y, 9.8f, 0.4f);

    // The crate is at rest by now, so losing its support has to set it moving again.
    floor.set_enabled(false);
    run_seconds(1);
    EXPECT_LT(body.object().position().y, -3);
}

TEST(Bodies, TakeForcesAsImpulsesOfAFiftiethOfASecond) {
    Body &pushed = crate({}, false), &turned = crate({5, 0, 0}, false), &blown = crate({10, 0, 0}, false);
    Body &held = crate({15, 0, 0}, false), &dragged = crate({20, 0, 0}, false);
    pushed.mass = 2;
    pushed.add_force_at({0, 0, 10}, {0.5f, 0, 0});
    turned.add_torque({5000, 0, 0});
    blown.add_explosion(100, {10, 0, -4}, 8, 3);
    held.set_kinematic(true);
    held.add_force({100, 0, 0});
    dragged.drag = 60;
    dragged.set_velocity({0, 0, 2});
    run_frames(1);
    // 10 * 0.02 / 2, force times a fiftieth of a second over the mass.
    EXPECT_TRUE(is_near(pushed.velocity(), {0, 0, 0.1f}));
    // A push of 10 at an arm of 0.5 is a torque of -5 about y, or an impulse of -0.1. A unit cube
    // of mass 2 has inertia 1/3, which gives -0.3.
    EXPECT_TRUE(is_near(pushed.spin(), {0, -0.3f, 0}));
    EXPECT_TRUE(is_near(turned.spin(), {turned.max_spin, 0, 0}));
    // At distance 4 of a radius of 8 half the force is left, 50 * 0.02 = 1. The lift moves the
    // source 3 down, so the direction is (0, 3, 4) / 5.
    EXPECT_TRUE(is_near(blown.velocity(), {0, 0.6f, 0.8f}));
    EXPECT_TRUE(is_near(held.object().position(), {15, 0, 0}));
    // Drag 60 over a frame of 1/60 s divides the speed by 1 + 1.
    EXPECT_TRUE(is_near(dragged.velocity(), {0, 0, 1}));
}

TEST(Bodies, FollowPlacementTimeScaleAndTheirSwitch) {
    Body& body = crate({}, false);
    body.set_velocity({1, 0, 0});
    run_frames(1);
    body.object().set_position({0, 7, 0});
    game_time::set_scale(0.25f);
    run_seconds(4);
    // The new place is kept and so is the velocity: 4 s at a quarter of the pace move it by 1.
    EXPECT_TRUE(is_near(body.object().position(), {1, 7, 0}, 0.01f));
    body.set_enabled(false);
    run_seconds(1);
    EXPECT_TRUE(is_near(body.object().position(), {1, 7, 0}, 0.01f));
    EXPECT_FALSE(body.object().get<Collider>()->body());
}

TEST(Bodies, DoNotTunnelThroughAThinWallOrAMeshFloor) {
    prop<BoxCollider>("wall", {0, 0, 10}, Vec3{8, 8, 0.05f});
    prop<MeshCollider>("floor", {20, -10, 0}, tile_mesh()).object().set_local_scale(Vec3{8});
    Body& stone = prop<SphereCollider>("stone", {}, 0.05f).object().add<Body>();
    Body& bomb = prop<BoxCollider>("bomb", {20, 0, 0}, Vec3{0.1f}).object().add<Body>();
    // At 250 the stone covers over 4 in a frame and the wall is 0.05 thick, so a check of end
    // positions alone would miss it.
    stone.set_velocity({0, 0, 250});
    bomb.set_velocity({0, -90, 0});
    run_seconds(0.5f);
    EXPECT_NEAR(stone.object().position().z, 9.9f, 0.1f);
    EXPECT_NEAR(bomb.object().position().y, -9.9f, 0.2f);
}

TEST(Joints, StopAtTheirLimitsAboutEachAxis) {
    for (int turn = 0; turn < 3; ++turn) {
        Object& post = scenes::create("post", {10 * turn, 0, 0});
        post.add<Body>().set_kinematic(true);
        // The post is turned so that limits measured in world axes, not the post's own, would give
        // a wrong angle.
        post.set_angles({0, 70, 0});
        Vec3 about{};
        about[turn] = 1;
        Ref<Body> flap;
        // Only the axis under test gets a range, -10 to 120; the other two are locked at 0.
        scenes::assemble([&] { flap = add_limb(post, {}, 0.2f, 0.5f, 1, about * -10.0f, about * 120.0f); });
        flap->set_kinematic(false);
        flap->feels_gravity = false;
        for (float limit : {120.0f, -10.0f}) {
            for (int i = 0; i < 180; ++i) {
                flap->add_torque(post.rotation() * about * (limit > 0 ? 0.4f : -0.4f));
                run_frames(1);
            }
            // The rotation left between the limb and the limit. Its w is the cosine of half the
            // angle, so 0.999 allows about 5 degrees; abs is needed because a quaternion and its
            // negative are the same rotation.
            const Quat off = glm::conjugate(rotation_about(about, limit)) * flap->object().local_rotation();
            EXPECT_GT(std::abs(off.w), 0.999f) << "axis " << turn << " to " << limit;
        }
    }
}

TEST(Ragdolls, FallStayInOnePieceAndComeToRestOnTheGround) {
    ground();
    Random random(3);
    std::vector<List<Ref<Body>>> dolls;
    std::vector<std::pair<Ref<Object>, Vec3>> sockets;
    for (int i = 0; i < 12; ++i) {
        // This reference lasts only until the next emplace_back, which may move the dolls, so it
        // is used within this round alone.
        const auto& limbs = dolls.emplace_back(doll({8 * i - 40, 0, 50}));
        limbs[3]->object().set_local_angles({-80, 60, 0});  // a pose beyond the joint's limits
        // Starts at 1 because the pelvis has no joint. A limb's local position is its socket, so
        // any drift from it is a gap in the joint.
        for (int j = 1; j < limbs.count(); ++j)
            sockets.emplace_back(limbs[j]->object(), limbs[j]->object().local_position());
        knock_down(limbs, random.in_sphere() * 4000.0f);
    }
    float widest_gap = 0;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        run_frames(1);
        for (const auto& [limb, socket] : sockets)
            widest_gap = std::max(widest_gap, glm::distance(limb->local_position(), socket));
    }
    EXPECT_LT(widest_gap, 0.06f);
    for (const auto& limbs : dolls)
        for (const auto& limb : limbs) {
            // Exactly zero, not merely slow: the limbs must have come to a full rest within the 6
            // seconds.
            EXPECT_EQ(limb->velocity(), Vec3(0));
            EXPECT_GT(limb->object().get<Collider>()->world_bounds().centre().y, 0.02f);
            EXPECT_LT(limb->object().position().y, 0.7f);
        }
}

TEST(Ragdolls, FallInTheSameHeapFromTheSameSeed) {
    const auto heap = [](std::uint64_t seed) {
        Random random(seed);
        ground();
        List<Ref<Body>> all;
        for (int i = 0; i < 5; ++i) {
            // The dolls start 2 apart in height but only 0.3 sideways, so they fall on one another
            // and the order of contacts matters.
            const auto limbs = doll({0.3f * static_cast<float>(i), 2 * i, 0});
            knock_down(limbs, random.in_sphere() * 500.0f);
            all.insert(all.end(), limbs.begin(), limbs.end());
        }
        run_seconds(2);
        std::vector<Vec3> places;
        for (const auto& limb : all) places.push_back(limb->object().position());
        // The ground goes too, which is why each heap makes its own; the frame afterwards lets the
        // removal finish before the next heap is built.
        for (const auto& root : scenes::roots()) root->remove();
        run_frames(1);
        return places;
    };
    const auto first = heap(1);
    // A different seed must give different places, or the equality below would prove nothing.
    EXPECT_NE(heap(2), first);  // which also shuffles the free memory
    EXPECT_EQ(heap(1), first);
}

}  // namespace
