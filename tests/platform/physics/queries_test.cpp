/*
 * Checks ray casts and sphere overlaps against small scenes of props. A test places colliders,
 * changes them through their objects or components, then queries, often through `name_hit`, which
 * reduces a hit to its object's name. Except where animation does the moving, no frame runs
 * between a change and the query, so queries have to see new positions, sizes and switches at
 * once.
 */
#include "platform/anim/clip_player.h"
#include "platform/random.h"
#include "props.h"

namespace {

std::string name_hit(Ray ray, float length = physics::unlimited, LayerMask mask = hittable_layers) {
    const auto hit = physics::cast(ray, length, mask);
    return hit ? hit->object->name : "nothing";
}

TEST(Rays, MeetEachShapeAtItsScaledAndTurnedSurface) {
    // The quarter turn lays the side of length 4 along z, so the near face is at 10 - 2 = 8.
    prop<BoxCollider>("box", {0, 0, 10}, Vec3{4, 1, 1}).object().set_angles({0, 90, 0});
    prop<SphereCollider>("sphere", {5, 0, 500}, 0.05f).object().set_local_scale(Vec3{2});
    // Offset by 1, it spans y -0.5 to 2.5, with the upper cap centred at y 2. The downward ray
    // runs 0.3 off the axis and meets the cap sqrt(0.25 - 0.09) = 0.4 higher, at 2.4.
    prop<CapsuleCollider>("capsule", {10, 0, 10}, 0.5f, 3.0f, Vec3{0, 1, 0});
    // The negative x scale mirrors the tile, which would flip its winding; the hit from above and
    // the miss from below show that it still faces up.
    prop<MeshCollider>("mesh", {20, 1, 0}, tile_mesh()).object().set_local_scale({-6, 1, 6});

    const struct {
        Ray ray;
        Vec3 point, normal;
    } cases[] = {{{{0, 0, 0}, axis::forward}, {0, 0, 8}, -axis::forward},
                 {{{5, 0, 0}, axis::forward}, {5, 0, 499.9f}, -axis::forward},
                 {{{10, 1.9f, 0}, axis::forward}, {10, 1.9f, 9.5f}, -axis::forward},
                 {{{10.3f, 9, 10}, -axis::up}, {10.3f, 2.4f, 10}, {0.6f, 0.8f, 0}},
                 {{{22.5f, 9, 1}, -axis::up}, {22.5f, 1, 1}, axis::up}};
    for (const auto& [ray, point, normal] : cases) {
        const auto hit = physics::cast(ray);
        ASSERT_TRUE(hit);
        EXPECT_TRUE(is_near(hit->point, point));
        EXPECT_TRUE(is_near(hit->normal, normal));
    }
    // Inside the capsule's bounds but past its round cap, which is only 0.3 wide to each side at
    // this height.
    EXPECT_EQ(name_hit({{10.45f, 2.4f, 0}}), "nothing");
    EXPECT_EQ(name_hit({{22.5f, -9, 1}, axis::up}), "nothing");
}

TEST(Rays, ObeyLengthMaskAndSwitchesAndHitTriggers) {
    auto& near = prop<BoxCollider>("near", {0, 0, 5}, Vec3{1});
    near.set_trigger(true);
    near.object().layer = 9;
    prop<BoxCollider>("far", {0, 0, 10}, Vec3{1});
    prop<BoxCollider>("unhittable", {0, 0, 2}, Vec3{1}).object().layer = unhittable_layer;

    EXPECT_EQ(name_hit({}), "near");
    // The near face is at 5 - 0.5 = 4.5, just out of reach.
    EXPECT_EQ(name_hit({}, 4.4f), "nothing");
    EXPECT_EQ(name_hit({}, 100, mask_of(0)), "far");
    EXPECT_FALSE(physics::cast_line({0, 0, 6}, {0, 0, 9}));
    const auto all = physics::cast_all({{0, 0, 20}, -axis::forward});
    ASSERT_EQ(all.count(), 2);
    EXPECT_EQ(all[0].object->name, "far");

    near.set_enabled(false);
    EXPECT_EQ(name_hit({}), "far");
    near.set_enabled(true);
    near.set_size({1, 1, 4});
    EXPECT_FLOAT_EQ(physics::cast({})->distance, 3);
}

TEST(Rays, HitAFlatOrMirroredButtonButNotOneScaledToNothing) {
    Object& panel = scenes::create("panel", {0, 0, 5});
    panel.add_child("button").add<BoxCollider>(Vec3{2, 1, 0.1f});
    // The ray runs along z, so a box flat in z still shows it a face, while one flat in x or y is
    // edge-on and has no area to hit.
    const std::pair<Vec3, const char*> cases[] = {{{0, 0, 0}, "nothing"}, {{1, 1, 0}, "button"},
                                                  {{0, 0, 1}, "nothing"}, {{-1, 1, 1}, "button"},
                                                  {{0, 1, 1}, "nothing"}, {{1, 1, 1}, "button"}};
    for (const auto& [scale, expected] : cases) {
        panel.set_local_scale(scale);
        EXPECT_EQ(name_hit({}), expected) << scale.x << scale.y << scale.z;
    }
}

TEST(Rays, FindALimbThatAnimationMovedThisFrameAndNotTheCapsuleTheyStartIn) {
    prop<CharacterShape>("shooter", {}, 0.4f, 2.0f);
    Object& soldier = scenes::create("soldier", {0, 0, 10});
    Object& arm = soldier.add_child("arm", {3, 0, 0});
    arm.add<Body>().set_kinematic(true);
    arm.add<CapsuleCollider>(0.05f, 0.3f);
    run_frames(1);
    EXPECT_EQ(name_hit({}), "nothing");

    auto& player = soldier.add<ClipPlayer>();
    // One key at time 0 puts the arm on the soldier's own axis, 3 units from where it was built
    // and straight ahead of the ray.
    player.add_clip("reach", make_clip({.tracks = {{.target = "arm", .position = {{0, Vec3{}}}}}}));
    player.play("reach");
    run_frames(1);
    EXPECT_EQ(name_hit({}), "arm");
}

TEST(Rays, LoseNoneOfManyCollidersThatMoveAndGo) {
    Random random(1);
    std::vector<Ref<Object>> crates;
    // Crates are 1 wide, 2 apart and move only along z, so a ray straight down onto one can never
    // meet its neighbour.
    for (int i = 0; i < 300; ++i) crates.emplace_back(prop<BoxCollider>("crate", {2 * i, 0, 0}, Vec3{1}).object());
    for (int round = 0; round < 20; ++round) {
        for (const auto& crate : crates) {
            if (random.chance(0.1f)) crate->move_by({0, 0, random.real(-1, 1)});
            if (random.chance(0.1f)) crate->set_active(!crate->active());
        }
        for (const auto& crate : crates) {
            const auto hit = physics::cast({crate->position() + axis::up * 5.0f, -axis::up});
            ASSERT_EQ(hit ? hit->object : nullptr, crate->active() ? crate : nullptr);
        }
    }
}

TEST(OverlapSphere, GoesByTheShapesAndListsThemInCreationOrder) {
    auto& floor = prop<MeshCollider>("floor", {0, -0.9f, 0}, tile_mesh());
    auto& post = prop<CapsuleCollider>("post", {1.1f, 3, 0}, 0.2f, 8.0f);
    // Its nearest corner is (0.8, 0.8), about 1.13 from the centre: outside the sphere, though
    // their bounding boxes overlap.
    prop<BoxCollider>("by the corner of its bounds", {1.3f, 1.3f, 0}, Vec3{1});
    prop<MeshCollider>("also", {1.3f, -0.9f, 0}, tile_mesh());
    auto& around = prop<BoxCollider>("around", {}, Vec3{9});
    EXPECT_EQ(physics::overlap_sphere({}, 1), (List<Ref<Collider>>{floor, post, around}));
}

}  // namespace
