/*
 * Checks how sites and scenery turn placed props into floors, meshes, colliders and walkable
 * ground, and then whether two finished shipyard sites can be walked within a drawing budget. Most
 * tests dress a site through one helper, which finishes it before paths are sought or rays are
 * cast; the floor heights are read earlier, while the site is still being dressed. Walks and rays
 * on sites add the site's origin to local coordinates, whereas the nested prop is built at the
 * world's own origin.
 */
#include "content/places/site.h"

#include "content/places/places.h"
#include "content/places/props.h"
#include "content/places/shipyard/shipyard.h"
#include "content/places/shipyard/sites.h"
#include "content/places/structures.h"
#include "platform/nav/nav_mesh.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/model.h"
#include "platform/scene/scenes.h"
#include "support/support.h"

namespace {

Object& build_site(const std::function<void(Site&)>& dress, const Place& place = shipyard_place()) {
    Ref<Object> root;
    scenes::assemble([&] {
        root = scenes::create("Site");
        Site site(*root, place);
        dress(site);
        site.finish();
    });
    return *root;
}

// Returning a result instead of a bool lets a failure tell a missing path from one that ends too
// far from its goal.
testing::AssertionResult can_walk(Vec3 from, Vec3 to) {
    const List<Vec3> path = nav::find_path(Site::origin + from, Site::origin + to);
    if (path.empty()) return testing::AssertionFailure() << "there is no path";
    return is_near(path.back() - Site::origin, to, 0.5f);
}

void expect_within_budget(Object& site) {
    const auto models = site.all_in_tree<Model>();
    std::size_t triangles = 0;
    for (const auto& model : models) triangles += model->mesh->indices.size() / 3;
    EXPECT_LE(triangles, 60000u);
    EXPECT_LE(models.count(), 64);
}

TEST(Site, SpotsStandOnTheHighestFloorUnderThem) {
    build_site([](Site& site) {
        site.put(shipyard::containers({shipyard::red, shipyard::blue}), {10, 0, 90});
        // The quarter turn lays the stack's length along x, so a spot 5 from its centre is still
        // on top while one 3 to the side is on the ground. The cabin's spot gives no height, so
        // the stack has to be there first: its top at 5.8 carries the cabin, whose roof is then at
        // 8.7.
        site.put(shipyard::cabin, {12, 0});
        site.put(props::ramp({4, 2, 8}, shipyard::concrete), {-10, 0, -90});
        site.put(props::crate({2, 2, 2}), {0, 10});

        EXPECT_NEAR(site.world({5, 1}).y, 5.8f, 1e-3f) << "along the turned stack";
        EXPECT_NEAR(site.world({10, 3}).y, 0, 1e-3f) << "beside it";
        EXPECT_NEAR(site.world({12, 0}).y, 8.7f, 1e-3f) << "on the cabin that stands on it";
        EXPECT_NEAR(site.world({12, 0, 0, 1}).y, 1, 1e-3f) << "a given height holds";
        // The ramp rises from its own spot at x -10 and, turned by -90, runs 8 towards negative x.
        // At -16 it has covered 6 of 8, and three quarters of its height of 2 is 1.5.
        EXPECT_NEAR(site.world({-16, 1}).y, 1.5f, 1e-3f) << "three quarters up the ramp";
        EXPECT_NEAR(site.world({0, 10}).y, 0, 1e-3f) << "a crate is no floor";
    });
}

TEST(Site, ANestedPropIsSeenWhereItIsSolid) {
    Object& root = scenes::create("Scenery");
    Scenery scenery(root);
    const Prop post = [](Scenery& inner) { inner.block({0, 1, 2}, {1, 2, 1}, rgb(0xffffff), Surface::wood); };
    scenery.put(
        [&](Scenery& outer) {
            // A turn of 90 takes z to x and x to -z. The post's centre at x 0, z 2 becomes 2, 0
            // and, shifted by 3, lands at 2, 3 in the outer prop; the outer turn and shift take
            // that to 8, 8. The post put directly goes from 0, 2 to 7, 10. Applying a shift before
            // its turn would give other places.
            outer.put(post, {0, 0, 3}, 90);
            post(outer);
        },
        {5, 0, 10}, 90);
    scenery.finish();

    // Both posts are expected in the first model's mesh, so its bounds span the two of them.
    const Bounds seen = root.all_in_tree<Model>()[0]->mesh->bounds;
    EXPECT_TRUE(is_near(seen.min, {6.5f, 0, 7.5f}));
    EXPECT_TRUE(is_near(seen.max, {8.5f, 2, 10.5f}));
    for (Vec3 top : {Vec3{8, 2, 8}, {7, 2, 10}}) {
        const auto hit = physics::cast({top + axis::up, -axis::up});
        ASSERT_TRUE(hit);
        EXPECT_TRUE(is_near(hit->point, top, 0.05f));
        EXPECT_EQ(hit->object->tag, "wood");
    }
}

TEST(Site, EveryLowCoverHidesACrouchAndClearsAMuzzle) {
    const int kinds = static_cast<int>(shipyard_place().covers.size());
    build_site([&](Site& site) {
        for (int i = 0; i < kinds; ++i) site.put_cover({5.f * i, 10});
    });
    for (int i = 0; i < kinds; ++i) {
        const auto stops = [&](float x, float height) {
            // Rays of length 4 from z 8 pass right through the row at z 10, so a miss at 1.15
            // means that nothing of the cover reaches that height at its middle.
            return physics::cast({Site::origin + Vec3{5 * i + x, height, 8}, axis::forward}, 4).has_value();
        };
        for (float x : {-1.1f, 0.f, 1.1f}) EXPECT_TRUE(stops(x, 1.05f)) << "cover " << i << " at " << x;
        EXPECT_FALSE(stops(0, 1.15f)) << "cover " << i;
    }
}

// A site may run on far past the square that its place's surroundings keep clear round their middle: along the
// street, or across it, short of the town's bridge.
TEST(Site, TheSurroundingsStandNothingOnALongSitesGround) {
    struct Case {
        const char* place_name;
        const Place& place;
        Spot from, to;
    };
    for (const auto& [place_name, place, from, to] :
         {Case{"desert", desert_place(), {-80, 0}, {80, 40}}, Case{"mountain", mountain_place(), {-30, -20}, {30, 150}},
          Case{"jungle", jungle_place(), {-30, -20}, {30, 150}}}) {
        Object& root = build_site(
            [&](Site& site) {
                site.walkable(from);
                site.walkable(to);
            },
            place);
        // The two walkable spots stretch this area. Only the tree of this case's own root is
        // searched, so sites built for earlier cases add nothing to the count.
        const Bounds ground = root.all_in_tree<NavMesh>()[0]->area;
        int standing = 0;
        for (const auto& box : root.all_in_tree<BoxCollider>()) {
            const Bounds taken = box->world_bounds();
            const Vec3 middle = taken.centre();
            if (taken.max.y < 0.3f) continue;  // the ground itself
            // A box counts by its middle alone: one that overlaps the edge from outside is let
            // pass.
            standing += middle.x > ground.min.x && middle.x < ground.max.x && middle.z > ground.min.z &&
                        middle.z < ground.max.z;
        }
        EXPECT_EQ(standing, 0) << "in the " << place_name;
    }
}

TEST(Shipyard, TheContainerLanesLeadToTheDock) {
    expect_within_budget(build_site(shipyard::dress_container_lanes));
    // The goal is 1.2 up, more than the tolerance of 0.5, so a path that stays on the ground
    // before the dock does not pass.
    EXPECT_TRUE(can_walk({0, 0, 0}, {1, 1.2f, 63}));
    for (Vec3 lane : {Vec3{-17, 0, 30.5f}, {14.5f, 0, 32}, {-16, 0, 50}}) EXPECT_TRUE(can_walk(lane, {0, 0, 40}));
}

TEST(Shipyard, TheSlipwaysDecksAreReachedByTheirStairsAndSeenFromThePerch) {
    expect_within_budget(build_site(shipyard::dress_slipway));
    const Vec3 eye = Site::origin + Vec3{0, 7.4f, 0};
    for (Vec3 deck : {Vec3{3, 3.5f, 58}, {-15, 2.9f, 45.2f}}) {
        EXPECT_TRUE(can_walk({0, 0, 40}, deck));
        // The line ends 1 above the deck, at about the body of someone standing there, so the deck
        // itself does not block it.
        EXPECT_FALSE(physics::cast_line(eye, Site::origin + deck + axis::up));
    }
}

}  // namespace
