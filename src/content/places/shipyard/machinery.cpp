// Cranes, and the smaller things that lie about a yard.

#include "content/places/shipyard/shipyard.h"

namespace shipyard {

namespace {

constexpr Color iron = rgb(0x3c434b);
constexpr Color glass = rgb(0x2f4a60);
constexpr Color timber = rgb(0x8a6238);

// Each glass box stands 0.03 out of the white one on two opposite sides and is 0.2 short of its
// corners on the other two. Together they make windows all round with white corner posts.
void draw_cab(MeshBuilder& mesh, Vec3 centre) {
    mesh.box(centre, {2.2f, 2.3f, 2.2f}, white);
    mesh.box(centre + Vec3{0, 0.2f, 0}, {2.26f, 1, 1.8f}, glass);
    mesh.box(centre + Vec3{0, 0.2f, 0}, {1.8f, 1, 2.26f}, glass);
}

// The ropes hang from the trolley's centre to the centre of the yellow frame, `drop` below it.
// What is carried must start 0.2 lower still, at the frame's underside.
void draw_hoist(MeshBuilder& mesh, Vec3 trolley, float drop) {
    mesh.box(trolley, {3, 1, 5}, iron);
    for (float x : {-0.8f, 0.8f})
        for (float z : {-1.8f, 1.8f}) mesh.box(trolley + Vec3{x, -drop / 2, z}, {0.07f, drop, 0.07f}, iron);
    mesh.box(trolley - Vec3{0, drop, 0}, {2.3f, 0.4f, short_length}, yellow);
}

}  // namespace

// A crane on two pairs of legs, `span` apart along x, with a container on its hoist. Mirroring and
// pushes act on the mesh alone, while colliders follow the scenery's frame, so solids are added
// for each side by hand.
Prop gantry(float span, float height) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        const float x = span / 2, trolley = span * 0.14f, drop = 2.6f;
        mesh.mirrored([&] {
            mesh.box({x, 1.3f, 0}, {1, 0.9f, 9}, yellow);
            mesh.box({x, height - 1, 0}, {0.7f, 0.7f, 4.6f}, yellow);
            mesh.beam({x, 1.7f, -3.2f}, {x, height * 0.55f, 2.6f}, {0.25f, 0.25f}, yellow.shaded(0.85f));
            for (float side : {-1.f, 1.f}) {
                mesh.beam({x, 1.5f, side * 3.4f}, {x, height, side * 2}, {0.8f, 0.8f}, yellow);
                mesh.box({x, 0.8f, side * 3.5f}, {1.1f, 0.4f, 2.2f}, iron);
                for (float z : {2.9f, 4.1f})
                    mesh.cylinder({x - 0.3f, 0.5f, side * z}, {x + 0.3f, 0.5f, side * z}, 0.5f, rgb(0x26292d));
            }
        });
        for (float side : {-1.f, 1.f}) {
            mesh.box({0, height, side * 2}, {span + 3, 1.4f, 0.9f}, yellow);
            mesh.box({0, height + 1.6f, side * 2.4f}, {span + 3, 0.06f, 0.06f}, iron);
            // The girder's face is at 2 + 0.45 = 2.45, so the plate lies just in front of it.
            mesh.panel({-span * 0.2f, height, side * 2.47f}, {5, 0.8f}, {0, 0, side}, navy);
            // Steps of an eighth of the span give nine posts, with one at each end: a span of 24
            // puts them from -12 to 12, 3 apart.
            for (float post = -x; post <= x; post += span / 8)
                mesh.box({post, height + 1.15f, side * 2.4f}, {0.06f, 0.9f, 0.06f}, iron);
            // One box for each side, as high as the top of the yellow sill, 1.3 + 0.45 = 1.75. The
            // legs above it are only seen, and the way between the sides stays open.
            scenery.solid({side * x, 0.88f, 0}, {1, 1.75f, 9}, Surface::metal);
        }
        draw_hoist(mesh, {trolley, height + 0.9f, 0}, drop + 0.9f);
        // The cab's roof is at height - 1.85 + 1.15, which is height - 0.7, level with the
        // underside of the girders.
        draw_cab(mesh, {trolley - 3.2f, height - 1.85f, 0});
        // The load hangs down from its origin. The hoist's frame is centred at height + 0.9 - 3.5
        // = height - 2.6 and is 0.4 thick, so its underside and the load's top meet at height -
        // 2.8. Change the drop in both calls together.
        scenery.put(
            [](Scenery& load) {
                load.mesh().box({0, -container_height / 2, 0}, {container_width, container_height, short_length}, teal);
            },
            {trolley, height - drop - 0.2f, 0});
    };
}

// Legs stand at the corners of a square of 14, and the boom runs along x from 12 - 31 = -19 to 43.
// The stays' anchors must keep within that range. The four legs are solid up to the boom, and the
// rest is only seen.
Prop quay_crane(Color color) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        constexpr float half = 7, portal = 13, boom = 27, apex = 42;
        for (float z : {-half, half}) {
            for (float x : {-half, half}) {
                mesh.box({x, boom / 2, z}, {1.2f, boom, 1.2f}, color);
                mesh.box({x, 0.6f, z}, {1.5f, 1.2f, 4}, iron);
                scenery.solid({x, boom / 2, z}, {1.2f, boom, 1.2f}, Surface::metal);
            }
            mesh.box({0, portal, z}, {2 * half, 1.3f, 1}, color);
            mesh.box({0, boom, z}, {2 * half + 1.3f, 1.1f, 1.3f}, color);
            mesh.beam({-half, portal, z}, {half, boom, z}, {0.6f, 0.6f}, color);
            // The factors 0.15 and 0.22 draw the two sides together: from 7 at the legs to 1.05 at
            // the apex and 1.54 at the boom. Beams that meet must use the same factor.
            mesh.beam({half, boom, z}, {half - 2, apex, z * 0.15f}, {0.7f, 0.7f}, white);
            mesh.beam({-half, boom, z}, {half - 2, apex, z * 0.15f}, {0.4f, 0.4f}, white);
            mesh.box({12, boom - 1.2f, z * 0.22f}, {62, 1.4f, 0.8f}, white);
            for (float anchor : {-18.f, 24.f, 40.f})
                mesh.beam({half - 2, apex, z * 0.15f}, {anchor, boom - 0.6f, z * 0.22f}, {0.18f, 0.18f}, grey);
        }
        for (float x : {-half, half})
            for (float y : {3.f, boom}) mesh.box({x, y, 0}, {1, 1.2f, 2 * half}, color);
        // Bands round both boom beams. These reach 1.54 + 0.4 = 1.94 to each side and the bands
        // 1.98, so the colour stays in front of the white.
        for (float x : {30.f, 38.f}) mesh.box({x, boom - 1.2f, 0}, {4, 1.46f, 3.96f}, color);
        mesh.box({-12, boom + 1.6f, 0}, {9, 4, 6}, white);
        mesh.box({-12, boom + 2.2f, 0}, {9.1f, 0.8f, 6.1f}, color);
        draw_hoist(mesh, {20, boom - 2.2f, 0}, 5);
        draw_cab(mesh, {16, boom - 3.1f, 0});
    };
}

void bollard(Scenery& scenery) {
    scenery.mesh().lathe({}, {{0.4f, 0}, {0.24f, 0.15f}, {0.22f, 0.5f}, {0.38f, 0.62f}, {0.3f, 0.76f}}, iron, 7);
}

void propeller(Scenery& scenery) {
    MeshBuilder& mesh = scenery.mesh();
    const Color bronze = rgb(0xc9963f);
    const Vec3 hub{0, 2.2f, 0};
    mesh.box({0, 0.12f, 0.5f}, {2.6f, 0.24f, 2.2f}, timber);
    mesh.mirrored([&] { mesh.beam({1.1f, 0.2f, 0.8f}, hub + Vec3{0.1f, 0, 0.8f}, {0.2f, 0.2f}, navy); });
    // The two cones share the radius 0.45 where they meet, so the hub has no step.
    mesh.cone(hub + Vec3{0, 0, 1}, hub - Vec3{0, 0, 0.3f}, 0.4f, 0.45f, bronze.shaded(0.85f));
    mesh.cone(hub - Vec3{0, 0, 0.3f}, hub - Vec3{0, 0, 0.9f}, 0.45f, 0.1f, bronze);
    for (int blade = 0; blade < 5; ++blade)
        mesh.placed(hub, {0, 0, 72.f * blade}, [&] {
            // The inner turn pitches the blade about its own length, and the outer one then
            // carries it round the hub. The other way round, the wheel as a whole would be turned
            // by 26 degrees and its blades would lie flat in it.
            mesh.placed({}, {0, 26, 0}, [&] {
                mesh.extrude_z({{-0.22f, 0.3f},
                                {0.22f, 0.3f},
                                {0.62f, 1.1f},
                                {0.5f, 1.7f},
                                {0, 1.95f},
                                {-0.45f, 1.55f},
                                {-0.46f, 0.9f}},
                               -0.04f, 0.04f, bronze);
            });
        });
    // One box for hub and stand, from the ground up to 3. The upper blade reaches 2.2 + 1.95 =
    // 4.15, so shots pass its tip.
    scenery.solid({0, 1.5f, 0.3f}, {2.4f, 3, 1.4f}, Surface::metal);
}

void cabin(Scenery& scenery) {
    MeshBuilder& mesh = scenery.mesh();
    const Vec3 size{6, container_height, 2.6f};
    // Being 0.1 smaller each way, the body lies 0.05 behind the blue frame on every side.
    mesh.box({0, size.y / 2, 0}, size - Vec3{0.1f}, white);
    for (float y : {0.12f, size.y - 0.12f}) mesh.box({0, y, 0}, {size.x, 0.24f, size.z}, blue);
    for (float side : {-1.f, 1.f}) {
        // Windows and doors go between the two: 0.02 in front of the body and 0.03 behind the
        // frame.
        const float z = side * (size.z / 2 - 0.03f);
        mesh.mirrored([&] {
            mesh.box({size.x / 2 - 0.07f, size.y / 2, z - side * 0.04f}, {0.16f, size.y - 0.1f, 0.16f}, blue);
        });
        for (float x : {-1.8f, -0.2f}) mesh.panel({x, 1.7f, z}, {1.2f, 0.9f}, {0, 0, side}, glass);
        mesh.panel({1.7f, 1.25f, z}, {0.95f, 2}, {0, 0, side}, navy);
    }
    mesh.box({-size.x / 2 - 0.15f, 2, 0}, {0.4f, 0.6f, 0.9f}, grey);
    // The roof is a floor at container_height, so spots over the cabin stand on top of it unless
    // they give a height.
    scenery.floor({0, size.y / 2, 0}, size, Surface::metal);
}

void girders(Scenery& scenery) {
    MeshBuilder& mesh = scenery.mesh();
    constexpr float height = 0.48f, packing = 0.07f;
    for (int level = 0; level < 2; ++level) {
        // Each level starts with its packing: the lower girder fills 0.07 to 0.55 and the upper
        // one 0.62 to 1.1. The shift keeps the two from lining up exactly.
        const float low = level * (height + packing) + packing, high = low + height, shift = level ? 0.1f : -0.05f;
        for (float x : {-0.9f, 0.9f}) mesh.box({x, low - packing / 2, 0}, {0.16f, packing, 0.8f}, timber);
        const Color primer = rgb(0x9a5540).shaded(scenery.chance().real(0.9f, 1.1f));
        for (float y : {low + 0.03f, high - 0.03f}) mesh.box({shift, y, 0}, {2.8f, 0.06f, 0.6f}, primer);
        mesh.box({shift, low + height / 2, 0}, {2.8f, height - 0.1f, 0.2f}, primer.shaded(0.9f));
        for (float x : {-1.f, 0.f, 1.f})
            mesh.box({shift + x, low + height / 2, 0}, {0.05f, height - 0.1f, 0.52f}, primer);
    }
    // Its 1.1 is the top of the second level, written out as a number, so it must follow any
    // change to height, packing or the number of levels.
    scenery.solid({0, 0.55f, 0}, {2.8f, 1.1f, 0.6f}, Surface::metal);
}

}  // namespace shipyard
