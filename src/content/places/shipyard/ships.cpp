/*
 * Builds three ships: a laden freighter and a tug afloat, and a hull still on its blocks. Each
 * function fixes one Lines value and stacks strakes from it; both edges of a strake come from
 * waterline with those same Lines, so strakes that share a height meet without a gap. Deckhouses
 * and funnels are then based at hull.deck and follow it when it changes. Bows lie along +z. The
 * drawing helpers add no colliders, so the hull on blocks adds its own.
 */
#include <cmath>

#include "content/places/shipyard/shipyard.h"

namespace shipyard {

namespace {

constexpr Color antifouling = rgb(0xa8433a);
constexpr Color glass = rgb(0x2f4a60);
constexpr Color iron = rgb(0x3c434b);

struct Lines {
    float length;
    float beam;
    float keel;  ///< heights
    float deck;
};

/// The hull's outline at a height: finer and shorter towards the keel.
MeshBuilder::Ring waterline(const Lines& hull, float height) {
    // Along the ship from -1 to 1, and the share of her half beam there.
    constexpr Vec2 stations[] = {{-1, 0.62f},    {-0.86f, 0.9f}, {-0.6f, 1}, {0.4f, 1},
                                 {0.64f, 0.84f}, {0.84f, 0.48f}, {1, 0.02f}};
    // 0 at the keel and 1 at the deck. A height below the keel must not be passed, as a negative
    // share to the power 0.35 is not a number. For the freighter at -1 this is 5 / 17 = 0.29,
    // which gives a half length of 58.6 instead of 65.
    const float rise = (height - hull.keel) / (hull.deck - hull.keel);
    const float length = hull.length / 2 * (0.86f + 0.14f * rise),
                beam = hull.beam / 2 * (0.5f + 0.5f * std::pow(std::min(rise, 1.f), 0.35f));
    MeshBuilder::Ring ring;
    for (Vec2 station : stations) {
        // One side is appended and the other put in front, so the points run round the hull
        // without crossing. The count is 14 at any height, which lets a loft pair the rings.
        ring.push_back({station.y * beam, height, station.x * length});
        ring.insert(ring.begin(), {-station.y * beam, height, station.x * length});
    }
    return ring;
}

void draw_strake(MeshBuilder& mesh, const Lines& hull, float from, float to, Color color) {
    // The middle outline sits a third of the way up because the beam widens fastest near the keel.
    mesh.loft({waterline(hull, from), waterline(hull, (from * 2 + to) / 3), waterline(hull, to)}, color);
}

void draw_deckhouse(MeshBuilder& mesh, Vec3 base, Vec3 size, int storeys) {
    mesh.box(base + Vec3{0, size.y / 2, 0}, size, white);
    const float storey = size.y / storeys;
    // The top storey is left to the bridge. A box pokes 0.05 out of both opposite faces and so
    // makes two windows; x doubles as the place along z for the side walls.
    for (int i = 0; i < storeys - 1; ++i)
        for (float x = -size.x / 2 + 1.5f; x < size.x / 2 - 1; x += 2.4f) {
            mesh.box(base + Vec3{x, storey * (i + 0.6f), 0}, {0.9f, 0.8f, size.z + 0.1f}, glass);
            if (std::abs(x) < size.z / 2 - 1)
                mesh.box(base + Vec3{0, storey * (i + 0.6f), x}, {size.x + 0.1f, 0.8f, 0.9f}, glass);
        }
    const Vec3 bridge = base + Vec3{0, size.y - storey * 0.45f, 0};
    mesh.box(bridge, {size.x * 1.1f, storey * 0.36f, size.z + 0.3f}, glass);
    // The glass reaches 0.18 storeys up and down, and the bands begin at 0.34 - 0.16 = 0.18, so
    // they close on it exactly.
    for (float y : {-0.34f, 0.34f})
        mesh.box(bridge + Vec3{0, y * storey, 0}, {size.x * 1.16f, storey * 0.32f, size.z + 0.6f}, white);
    const Vec3 roof = base + Vec3{0, size.y, 0};
    mesh.cone(roof, roof + Vec3{0, storey * 2, 0}, storey * 0.1f, 0.05f, white, 5);
    mesh.box(roof + Vec3{0, storey * 1.3f, 0}, {storey * 1.2f, 0.15f, 0.15f}, white);
}

void draw_funnel(MeshBuilder& mesh, Vec3 base, float width, float height) {
    const Vec3 top = base + Vec3{0, height, -width * 0.2f};
    mesh.tapered_box(base, {width, width * 1.3f}, top, {width * 0.8f, width}, orange);
    mesh.box(top, {width * 0.84f, height * 0.14f, width * 1.04f}, iron);
}

void draw_scaffolding(MeshBuilder& mesh, float x, float from, float to) {
    // Three lifts and 1 more make 9.7, which ends the posts level with the top rail.
    constexpr float bay = 3.5f, lift = 2.9f, height = 3 * lift + 1;
    const Color tube = rgb(0xaab2b8);
    for (float z = from; z <= to; z += bay)
        for (float side : {-0.55f, 0.55f}) mesh.box({x + side, height / 2, z}, {0.09f, height, 0.09f}, tube);
    for (int level = 1; level <= 3; ++level) {
        const float y = level * lift;
        mesh.box({x, y, (from + to) / 2}, {1.2f, 0.08f, to - from}, rgb(0xb98d58));
        mesh.box({x + 0.55f, y + 1, (from + to) / 2}, {0.06f, 0.06f, to - from}, yellow);
        for (float z = from + bay * (level % 2); z + bay <= to; z += 3 * bay)
            mesh.beam({x + 0.55f, y - lift, z}, {x + 0.55f, y, z + bay}, {0.07f, 0.07f}, tube);
    }
}

}  // namespace

void freighter(Scenery& scenery) {
    MeshBuilder& mesh = scenery.mesh();
    constexpr Lines hull{.length = 130, .beam = 22, .keel = -6, .deck = 11};
    draw_strake(mesh, hull, -1, 3, antifouling);
    draw_strake(mesh, hull, 3, 10.2f, navy);
    draw_strake(mesh, hull, 10.2f, hull.deck, white);
    draw_deckhouse(mesh, {0, hull.deck, -44}, {18, 16, 10}, 5);
    draw_funnel(mesh, {0, hull.deck, -55}, 5, 17);
    mesh.cone({0, hull.deck, 56}, {0, hull.deck + 11, 56}, 0.4f, 0.15f, white, 5);
    // A pitch of 13.2 leaves 1 between containers 12.2 long. The last bay has fewer stacks because
    // the hull narrows towards the bow.
    for (int bay = 0; bay < 6; ++bay)
        scenery.put(far_containers(bay < 5 ? 7 : 5, 2 + bay % 2), {0, hull.deck, -30 + 13.2f * bay});
}

void hull_on_blocks(Scenery& scenery) {
    MeshBuilder& mesh = scenery.mesh();
    constexpr Lines hull{.length = 44, .beam = 11, .keel = 1.3f, .deck = 9.5f};
    draw_strake(mesh, hull, hull.keel, 4.8f, antifouling);
    draw_strake(mesh, hull, 4.8f, 5.2f, white);
    draw_strake(mesh, hull, 5.2f, hull.deck - 0.1f, navy);
    draw_strake(mesh, hull, hull.deck - 0.1f, hull.deck, rgb(0x9a5540));
    draw_deckhouse(mesh, {0, hull.deck, -12}, {7.5f, 5.6f, 7}, 2);
    mesh.ball({0, 2.6f, 18.6f}, {1.1f, 1.2f, 2.6f}, antifouling);
    // The frames of the forward deckhouse, not yet plated.
    for (float z = -3; z < 10; z += 2.4f) {
        mesh.mirrored([&] { mesh.box({3.6f, hull.deck + 1.2f, z}, {0.2f, 2.4f, 0.2f}, grey); });
        mesh.box({0, hull.deck + 2.4f, z}, {7.4f, 0.2f, 0.2f}, grey);
    }
    // The tops meet the keel at 1.3. At z = 14 the hull's underside is only about 3.6 wide, so a
    // block 5 wide would stick out.
    for (float z = -16; z <= 14; z += 5)
        scenery.block({0, hull.keel / 2, z}, {z > 10 ? 2.5f : 5, hull.keel, 1.2f}, concrete, Surface::concrete);
    mesh.mirrored([&] { draw_scaffolding(mesh, 6.3f, -14, 7); });
    // Two boxes stand in for the hull from 1.3 to 9.5. The narrower one follows the bow and
    // overlaps the first from z = 11.5 to 12, so no gap opens.
    scenery.solid({0, 5.4f, -4}, {9.6f, 8.2f, 32}, Surface::metal);
    scenery.solid({0, 5.4f, 15}, {4.4f, 8.2f, 7}, Surface::metal);
}

void tug(Scenery& scenery) {
    MeshBuilder& mesh = scenery.mesh();
    constexpr Lines hull{.length = 18, .beam = 6.5f, .keel = -2, .deck = 1.8f};
    draw_strake(mesh, hull, -0.5f, 1.3f, red);
    draw_strake(mesh, hull, 1.3f, hull.deck, iron);
    draw_deckhouse(mesh, {0, hull.deck, 1.5f}, {3.8f, 4.4f, 4.5f}, 2);
    draw_funnel(mesh, {0, hull.deck, -2.4f}, 1.4f, 4);
}

}  // namespace shipyard
