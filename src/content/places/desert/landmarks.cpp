// What makes a corner of the town known at a glance: the mosque with its minaret, the well, the arcades round a
// courtyard, and the dais under them.

#include <cmath>

#include "content/places/desert/landmarks.h"

namespace desert {

namespace {

// Builds the town's larger set pieces round a local origin at ground level, with y up and the
// front towards +z. Visible shape goes into the scenery's mesh, while collision comes from a few
// plain boxes handed over separately or through block, so a change of size usually has to be made
// in both. Pieces that take parameters return a function that does the building later; the others
// build straight away.
constexpr Color stone = rgb(0xcdb58e);
constexpr Color shade = rgb(0x2e2620);
constexpr Color tiles = rgb(0x2a7f8f);

/// A doorway whose top is a pointed arch, drawn on a wall that faces +z.
void draw_arch(MeshBuilder& mesh, Vec3 foot, float width, float height, Color frame) {
    // The point rises by half the width, so its sides slope at 45 degrees: the hall's door, 2.2
    // wide and 3.6 high, springs at 2.5. The height has to exceed half the width, or the jambs
    // would have no length.
    const float half = width / 2, spring = height - half;
    mesh.placed(foot, {}, [&] {
        // The dark opening lies 0.02 in front of the wall and the frame further out, so that
        // neither shares a plane with the plaster.
        mesh.face_towards(
            axis::forward,
            {{-half, 0, 0.02f}, {half, 0, 0.02f}, {half, spring, 0.02f}, {0, height, 0.02f}, {-half, spring, 0.02f}},
            shade);
        mesh.mirrored([&] {
            mesh.beam({half + 0.1f, 0, 0.06f}, {half + 0.1f, spring, 0.06f}, {0.2f, 0.12f}, frame);
            mesh.beam({half + 0.1f, spring, 0.06f}, {0, height + 0.14f, 0.06f}, {0.2f, 0.12f}, frame);
        });
    });
}

}  // namespace

Prop domed_hall(Vec3 size, Color walls) {
    // Captured by value, because the function runs after these parameters are gone.
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        scenery.block({0, size.y / 2, 0}, size, walls, Surface::concrete);
        mesh.box({0, size.y + 0.2f, 0}, {size.x + 0.3f, 0.4f, size.z + 0.3f}, walls.shaded(0.88f));
        // A drum, and a dome on it.
        const float radius = std::min(size.x, size.z) * 0.36f, base = size.y + 0.4f;
        // The drum starts where the cornice ends, 0.4 above the walls. For a hall of 16 by 7 by 11
        // the shorter side gives a radius of 3.96, so the drum runs from 7.4 to 8.6.
        mesh.cylinder({0, base, 0}, {0, base + 1.2f, 0}, radius + 0.2f, walls.shaded(0.95f), 16);
        // Each pair is a radius and a height above the drum, scaled with the dome except for the
        // thin finial at the tip.
        mesh.lathe({0, base + 1.2f, 0},
                   {{radius + 0.1f, 0},
                    {radius, radius * 0.35f},
                    {radius * 0.8f, radius * 0.75f},
                    {radius * 0.45f, radius * 1.0f},
                    {0.12f, radius * 1.12f},
                    {0.05f, radius * 1.35f}},
                   tiles, 16);
        mesh.ball({0, base + 1.2f + radius * 1.38f, 0}, {0.16f, 0.16f, 0.16f}, saffron, 6);
        draw_arch(mesh, {0, 0, size.z / 2}, 2.2f, 3.6f, whitewash);
        // The windows have a fixed size and end 4 above the ground, so the walls must be higher
        // than that.
        for (float x : {-size.x * 0.32f, size.x * 0.32f}) draw_arch(mesh, {x, 2.2f, size.z / 2}, 0.9f, 1.8f, whitewash);
        mesh.box({0, 0.1f, size.z / 2 + 0.7f}, {3.4f, 0.2f, 1.4f}, stone);
    };
}

void minaret(Scenery& scenery) {
    MeshBuilder& mesh = scenery.mesh();
    // Both are heights above the ground, not lengths: the narrower upper shaft fills the 2.65 from
    // the parapet's top at 14.2 up to 17.
    constexpr float shaft = 17, balcony = 13;
    mesh.box({0, 1, 0}, {3.2f, 2, 3.2f}, stone);
    mesh.cylinder({0, 2, 0}, {0, balcony, 0}, 1.3f, whitewash, 8);
    mesh.cylinder({0, balcony, 0}, {0, balcony + 0.35f, 0}, 1.9f, stone, 8);
    mesh.cylinder({0, balcony + 0.35f, 0}, {0, balcony + 1.2f, 0}, 1.85f, whitewash.shaded(0.94f), 8);
    mesh.cylinder({0, balcony + 1.2f, 0}, {0, shaft, 0}, 1, whitewash, 8);
    for (int i = 0; i < 8; ++i) {
        // Eight openings 45 degrees apart, the first turned by half a step.
        const float angle = pi / 4 * i + pi / 8;
        // At 1.01 the panels stand just outside the shaft's radius of 1.
        mesh.panel({std::cos(angle) * 1.01f, shaft - 1.3f, std::sin(angle) * 1.01f}, {0.4f, 1},
                   {std::cos(angle), 0, std::sin(angle)}, shade);
    }
    mesh.cylinder({0, shaft, 0}, {0, shaft + 0.3f, 0}, 1.25f, stone, 8);
    mesh.cone({0, shaft + 0.3f, 0}, {0, shaft + 3.2f, 0}, 1.1f, 0.05f, tiles, 8);
    mesh.ball({0, shaft + 3.4f, 0}, {0.18f, 0.18f, 0.18f}, saffron, 6);
    // One box as wide as the lower shaft stands in for the whole tower up to 17; the cap and cone
    // above it are only drawn.
    scenery.solid({0, shaft / 2, 0}, {2.6f, shaft, 2.6f}, Surface::concrete);
}

void well(Scenery& scenery) {
    MeshBuilder& mesh = scenery.mesh();
    // The profile climbs the outside, crosses the rim and turns down the inside to 0.5.
    mesh.lathe({}, {{0.95f, 0}, {1, 0.75f}, {1.05f, 0.8f}, {1.05f, 0.9f}, {0.75f, 0.9f}, {0.75f, 0.5f}}, stone, 14);
    // Dark panel at the height where the inner wall stops, which suggests depth without modelling
    // a shaft.
    mesh.panel({0, 0.5f, 0}, {1.4f, 1.4f}, axis::up, shade);
    mesh.mirrored([&] { mesh.box({0.85f, 1.5f, 0}, {0.14f, 1.3f, 0.14f}, timber); });
    mesh.box({0, 2.15f, 0}, {1.9f, 0.12f, 0.12f}, timber);
    mesh.cylinder({-0.2f, 1.9f, 0}, {0.2f, 1.9f, 0}, 0.12f, timber.shaded(1.2f), 8);
    mesh.lathe({0, 1.2f, 0}, {{0.16f, 0}, {0.2f, 0.3f}, {0.18f, 0.32f}}, clay, 7);
    // Ends at the rim, so the posts and winch above it do not collide.
    scenery.solid({0, 0.45f, 0}, {1.9f, 0.9f, 1.9f}, Surface::concrete);
}

void fountain(Scenery& scenery) {
    MeshBuilder& mesh = scenery.mesh();
    mesh.lathe({}, {{2.2f, 0}, {2.2f, 0.5f}, {2.3f, 0.6f}, {2.0f, 0.6f}, {2.0f, 0.4f}}, stone, 12);
    // The water is 0.02 wider than the basin's inner radius, so its edge is buried in the stone
    // and leaves no gap.
    mesh.cylinder({0, 0.3f, 0}, {0, 0.42f, 0}, 2.02f, rgb(0x3f8fa6), 12);
    mesh.lathe({0, 0.4f, 0}, {{0.3f, 0}, {0.22f, 0.9f}, {0.7f, 1.1f}, {0.72f, 1.2f}, {0.12f, 1.25f}, {0.08f, 1.6f}},
               stone.shaded(1.05f), 10);
    // The box also fills the basin up to its rim, so nobody can stand in the water.
    scenery.solid({0, 0.3f, 0}, {4.2f, 0.6f, 4.2f}, Surface::concrete);
}

Prop dais(Vec3 size, Color color) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        mesh.box({0, size.y / 2, 0}, {size.x, size.y, size.z}, color);
        // The trim sticks out sideways but ends level with the top, leaving no lip above the
        // floor.
        mesh.box({0, size.y - 0.03f, 0}, {size.x + 0.12f, 0.06f, size.z + 0.12f}, color.shaded(0.86f));
        // A step at half height: a dais 1.2 high gets one of 0.6. It is drawn only and lies
        // outside the floor's box.
        mesh.box({0, size.y * 0.25f, size.z / 2 + 0.2f}, {size.x * 0.7f, size.y / 2, 0.4f}, color.shaded(0.93f));
        scenery.floor({0, size.y / 2, 0}, size, Surface::concrete);
    };
}

Prop arcade(int arches, float height, Color walls) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        constexpr float bay = 3.4f, depth = 3, pier = 0.55f;
        // Measured between the centres of the end piers: six arches give 20.4. The roof adds one
        // pier's width to cover their outer halves.
        const float length = bay * arches;
        scenery.block({0, height + 0.3f, 0}, {length + pier, 0.6f, depth}, walls, Surface::concrete);
        mesh.box({0, height + 0.65f, depth / 2 - 0.1f}, {length + pier, 0.1f, 0.3f}, walls.shaded(0.85f));
        scenery.block({0, height / 2, -depth / 2 + 0.1f}, {length, height, 0.2f}, walls.shaded(0.8f),
                      Surface::concrete);
        // One more pier than arches, since neighbouring bays share one.
        for (int i = 0; i <= arches; ++i) {
            const float x = bay * i - length / 2;
            scenery.block({x, height / 2, depth / 2 - pier / 2}, {pier, height, pier}, walls.shaded(0.95f),
                          Surface::concrete);
        }
        for (int i = 0; i < arches; ++i) {
            const float x = bay * (i + 0.5f) - length / 2;
            // The arch's shoulders, which leave a pointed opening under the lintel.
            mesh.placed({x, 0, depth / 2 + 0.01f}, {}, [&] {
                mesh.mirrored([&] {
                    // One triangle from the pier's inner edge to the middle of the bay; its mirror
                    // image completes the point. With a height of 3.8 the arch springs at 2.7.
                    mesh.face_towards(
                        axis::forward,
                        {{bay / 2 - pier / 2, height - 1.1f, 0}, {bay / 2 - pier / 2, height, 0}, {0, height, 0}},
                        walls.shaded(0.97f));
                });
            });
            // Set 0.01 in front of the back wall. Its top 0.3 runs up into the roof slab, so 1.1
            // of it shows.
            mesh.panel({x, height - 0.4f, -depth / 2 + 0.21f}, {1, 1.4f}, axis::forward, tiles.shaded(0.8f));
        }
    };
}

}  // namespace desert
