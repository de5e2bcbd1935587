// The city rooftops: the roof's covers, what it costs to draw, and the ways up onto its decks.

#include "content/places/city/sites.h"
#include "content/places/places.h"
#include "content/places/site.h"
#include "platform/nav/nav_mesh.h"
#include "platform/physics/physics.h"
#include "platform/render/model.h"
#include "platform/scene/scenes.h"
#include "support/support.h"

namespace {

// The site is finished only after it is dressed, inside the same assembly. The returned reference
// relies on the scene keeping the object once the local handle is gone.
Object& build_site(const std::function<void(Site&)>& dress) {
    Ref<Object> root;
    scenes::assemble([&] {
        root = scenes::create("Site");
        Site site(*root, city_place());
        dress(site);
        site.finish();
    });
    return *root;
}

bool can_walk(Vec3 from, Vec3 to) {
    const List<Vec3> path = nav::find_path(Site::origin + from, Site::origin + to);
    // A path can end short of its goal, so its end is checked too. The distance includes height:
    // ending on the ground below a deck at 3 fails.
    return !path.empty() && glm::distance(path.back() - Site::origin, to) < 0.5f;
}

TEST(City, EveryLowCoverHidesACrouchAndClearsAMuzzle) {
    const int kinds = static_cast<int>(city_place().covers.size());
    build_site([&](Site& site) {
        for (int i = 0; i < kinds; ++i) site.put_cover({5.f * i, 10});
    });
    for (int i = 0; i < kinds; ++i) {
        const auto stops = [&](float x, float height) {
            // The ray covers z 8 to 12, around the covers at z 10. With covers 5 apart, the probes
            // for cover 2 at x 8.9, 10 and 11.1 stay clear of its neighbours at 5 and 15.
            return physics::cast({Site::origin + Vec3{5 * i + x, height, 8}, axis::forward}, 4).has_value();
        };
        for (float x : {-1.1f, 0.f, 1.1f}) EXPECT_TRUE(stops(x, 1.05f)) << "cover " << i << " at " << x;
        EXPECT_FALSE(stops(0, 1.15f)) << "cover " << i;
    }
}

TEST(City, TheTankRoofsDeckIsReachedByItsStairsAndTheRoofEndsInAWall) {
    Object& site = build_site(city::dress_tank_roof);
    std::size_t triangles = 0;
    for (const auto& model : site.all_in_tree<Model>()) triangles += model->mesh->indices.size() / 3;
    EXPECT_LE(triangles, 60000u);

    // Both decks are tried from the same place on the ground, so each needs a way up of its own or
    // one from the other.
    for (Vec3 deck : {Vec3{-3, 3, 62.5f}, {6.5f, 3, 63.5f}}) EXPECT_TRUE(can_walk({0, 0, 40}, deck));
    // A shot along the roof's edge at knee height meets the wall before the drop.
    for (Vec3 way : {axis::right, -axis::right, axis::forward})
        EXPECT_TRUE(physics::cast({Site::origin + Vec3{0, 0.5f, 40}, way}, 60).has_value());
}

}  // namespace
