/*
 * Builds each kind of solid and compares its enclosed volume with one worked out by hand. A
 * missing or inverted face changes the signed sum, so one number checks closure and facing
 * together.
 */
#include "content/kit/mesh_builder.h"

#include <gtest/gtest.h>

namespace {

/// Negative or wrong if any face is missing or inside out.
float enclosed_volume(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh->vertices[mesh->indices[i + n]]; };
        const Vec3 a = corner(0).position, front = glm::cross(corner(1).position - a, corner(2).position - a);
        EXPECT_GE(glm::dot(front, corner(0).normal), 0);
        // Signed volume of the tetrahedron between the triangle and the origin; over a closed
        // surface the parts outside the solid cancel.
        volume += glm::dot(a, front) / 6;
    }
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsAlsoWhenMirrored) {
    const Color grey = rgb(0x808080);
    // An L of area 2 + 1 = 3, so a depth of 2 gives 6.
    const MeshBuilder::Outline corner{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const struct {
        const char* name;
        std::function<void(MeshBuilder&)> add;
        float volume;
    } solids[] = {
        {"box",
         [&](auto& m) {
             m.box({}, {1, 2, 3}, grey);
         },
         6},
        {"bevelled box", [&](auto& m) { m.bevelled_box({}, Vec3{2}, 1, grey); }, 4.f / 3},
        {"pyramid",
         [&](auto& m) {
             m.tapered_box({0, 3, 0}, {2, 2}, {}, {0, 0}, grey);
         },
         4},
        {"beam",
         [&](auto& m) {
             m.beam({}, {3, 4, 0}, {1, 2}, grey);
         },
         10},
        {"cone",
         [&](auto& m) {
             // Four sides at radius 1 make a square of area 2; 2 * 3 / 3 = 2.
             m.cone({}, {0, 0, -3}, 1, 0, grey, 4);
         },
         2},
        {"lathe",
         [&](auto& m) {
             // A four-sided cone of volume 2 below a prism of area 2 and height 1: 4 in all.
             m.lathe({}, {{0, 0}, {1, 3}, {1, 4}}, grey, 4);
         },
         4},
        {"side view", [&](auto& m) { m.extrude_x(corner, 0, 2, grey); }, 6},
        {"reversed plan",
         [&](auto& m) {
             m.extrude_y({corner.rbegin(), corner.rend()}, 2, 0, grey);
         },
         6},
    };
    for (const auto& solid : solids) {
        SCOPED_TRACE(solid.name);
        MeshBuilder pair;
        pair.mirrored([&] { pair.placed({5, 1, 2}, {20, 30, 40}, [&] { solid.add(pair); }); });
        EXPECT_NEAR(enclosed_volume(pair.build()), 2 * solid.volume, 0.01f);

        MeshBuilder copy;
        // Scaling by -1, 2 and 1 doubles the pair's volume and mirrors it again, so the faces must
        // be turned to keep the sum positive.
        copy.append(pair.build(), {1, 2, 3}, {}, {-1, 2, 1});
        EXPECT_NEAR(enclosed_volume(copy.build()), 4 * solid.volume, 0.02f);
    }
}

}  // namespace
