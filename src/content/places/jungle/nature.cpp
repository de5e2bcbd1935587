// What grows round the compound, and the river that runs through it.

#include <cmath>
#include <numbers>

#include "content/places/jungle/jungle.h"
#include "content/places/markings.h"

namespace jungle {

namespace {

// Builds the plants, the river and two kinds of low cover, each as a mesh with, where it should
// stop shots, one plain box as its solid. palm() hangs its crown from frond(), and log_pile() puts
// down ferns. canopy_tree(), fern() and river() draw from scenery.chance(), so they differ from
// one placing to the next; palm() and bamboo_fence() use no chance and come out the same for the
// same input.
constexpr Color reed = rgb(0x8c9a4a);

/// A leaf of a palm from the crown at the origin, `length` long, drooping towards its tip.
void frond(MeshBuilder& mesh, float heading, float length, Color color) {
    mesh.placed({}, {0, heading, 0}, [&] {
        // The leaf arches up to 0.35 halfway and falls to -0.6 at the tip. These heights don't
        // grow with `length`, so a longer leaf looks flatter.
        const Vec3 middle{length * 0.5f, 0.35f, 0}, tip{length, -0.6f, 0};
        // Two strips, one either side of a midrib raised by 0.1 at the root, then a last face from
        // the widest part to the tip; the shades set them apart.
        mesh.face_towards(axis::up, {{0, 0, -0.15f}, middle + Vec3{0, 0, -0.55f}, middle, {0, 0.1f, 0}}, color);
        mesh.face_towards(axis::up, {{0, 0.1f, 0}, middle, middle + Vec3{0, 0, 0.55f}, {0, 0, 0.15f}},
                          color.shaded(0.9f));
        mesh.face_towards(axis::up, {middle + Vec3{0, 0, -0.55f}, tip, middle + Vec3{0, 0, 0.55f}, middle},
                          color.shaded(0.85f));
    });
}

}  // namespace

Prop canopy_tree(float height) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        Random& chance = scenery.chance();
        // The trunk ends at 0.7 of the height and the puffs of leaves make up the rest, so
        // `height` is only roughly the top.
        const float crown = height * 0.7f;
        mesh.cone({0, 0, 0}, {0, crown, 0}, 0.5f, 0.28f, bark, 7);
        // Buttress roots, and two limbs that carry the crown.
        for (int i = 0; i < 4; ++i)
            mesh.placed({}, {0, 45.f + 90.f * static_cast<float>(i), 0}, [&] {
                mesh.tapered_box({0, 0, 0.6f}, {0.12f, 0.9f}, {0, 1.2f, 0.2f}, {0.1f, 0.1f}, bark);
            });
        for (float side : {-1.f, 1.f})
            mesh.beam({0, crown * 0.75f, 0}, {side * height * 0.18f, crown + 0.4f, 0.3f}, {0.25f, 0.25f}, bark);
        // The crown: wide, flat puffs of leaves in three shades.
        const Color shades[] = {leaf, leaf_dark, leaf_light};
        for (int i = 0; i < 5; ++i) {
            // The first puff sits over the trunk and the other four round it at 1.3, 2.6, 3.9 and
            // 5.2 radians, short of the full turn of 6.28, so none comes back onto another.
            const float angle = static_cast<float>(i) * 1.3f;
            const float out = i == 0 ? 0 : height * 0.22f;
            const Vec3 centre{out * std::cos(angle), crown + 0.9f + chance.real(0, 1.2f), out * std::sin(angle)};
            const float wide = height * chance.real(0.2f, 0.28f);
            mesh.ball(centre, {wide, height * 0.12f, wide}, shades[i % 3], 7);
        }
        // Covers the trunk up to the crown; the leaves, limbs and roots have no solid.
        scenery.solid({0, crown / 2, 0}, {0.8f, crown, 0.8f}, Surface::wood);
    };
}

Prop palm(float height) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        constexpr int joints = 5;
        Vec3 from{};
        for (int i = 1; i <= joints; ++i) {
            const float share = static_cast<float>(i) / joints;
            // The square of the share bends the trunk: it starts upright and leans more with each
            // joint. At a height of 10 the joints end at x 0.1, 0.4, 0.9, 1.6 and 2.5.
            const Vec3 to{height * 0.25f * share * share, height * share, 0};
            // Each joint starts 0.02 wider than the one below it ended, which leaves a ring at the
            // seam.
            mesh.cone(from, to, 0.24f - 0.02f * static_cast<float>(i), 0.2f - 0.02f * static_cast<float>(i),
                      bark.shaded(i % 2 ? 1.1f : 0.95f), 6);
            from = to;
        }
        // After the loop `from` is the top of the trunk. Pushing it makes the crown the origin
        // that frond() expects, and the pop below has to match it.
        mesh.push(from);
        for (int i = 0; i < 7; ++i)
            frond(mesh, static_cast<float>(i) * 360.f / 7 + 10, height * 0.42f, i % 2 ? leaf : leaf_light);
        mesh.ball({0, -0.1f, 0}, {0.35f, 0.3f, 0.35f}, bark.shaded(0.8f), 6);
        mesh.pop();
        // An upright box over the lower 0.6 of the trunk. At a height of 10 it stands at x 0.6,
        // while the trunk there leans from 0 to 0.9.
        scenery.solid({height * 0.06f, height * 0.3f, 0}, {0.4f, height * 0.6f, 0.4f}, Surface::wood);
    };
}

void fern(Scenery& scenery) {
    MeshBuilder& mesh = scenery.mesh();
    // Leaves are 60 degrees apart with up to 30 of chance, so neighbours stay between 30 and 90
    // apart.
    for (int i = 0; i < 6; ++i)
        mesh.placed({}, {0, static_cast<float>(i) * 60 + scenery.chance().real(0, 30), 0}, [&] {
            mesh.face_towards(axis::up, {{0, 0.05f, 0}, {0.35f, 0.6f, 0.7f}, {0, 0.45f, 1.2f}, {-0.35f, 0.6f, 0.7f}},
                              i % 2 ? leaf : leaf_dark);
        });
}

Prop river(Vec2 size) {
    return [=](Scenery& scenery) {
        scenery.put(props::patch({size.x + 5, size.y}, mud), {});
        // Both are halves: `length` is half the river's length, since the water runs from -length
        // to length. The mud is 5 wider than the water and shows 2.5 on each side.
        const float half = size.x / 2, length = size.y / 2;
        scenery.flat({{-half, props::coat::road, -length},
                      {half, props::coat::road, -length},
                      {half, props::coat::road, length},
                      {-half, props::coat::road, length}},
                     water);
        // Lighter water in the middle of the stream.
        scenery.flat({{-half * 0.4f, props::coat::stain, -length},
                      {half * 0.4f, props::coat::stain, -length},
                      {half * 0.4f, props::coat::stain, length},
                      {-half * 0.4f, props::coat::stain, length}},
                     water.shaded(1.12f));
        MeshBuilder& mesh = scenery.mesh();
        Random& chance = scenery.chance();
        // The step is drawn after each pass, so the clumps are spaced unevenly; both banks share
        // the same z.
        for (float z = -length; z < length; z += chance.real(1.5f, 4))
            for (float side : {-1.f, 1.f}) {
                // Leaves out about two clumps in five, separately for each bank.
                if (chance.chance(0.4f)) continue;
                // At most 1.8 from the water, and 0.3 more for a blade, which keeps the reeds on
                // the mud.
                const Vec3 foot{side * (half + chance.real(0.2f, 1.8f)), 0, z};
                for (int blade = 0; blade < 4; ++blade)
                    mesh.cone(foot + Vec3{chance.real(-0.3f, 0.3f), 0, chance.real(-0.3f, 0.3f)},
                              foot + Vec3{chance.real(-0.3f, 0.3f), chance.real(0.8f, 1.5f), chance.real(-0.3f, 0.3f)},
                              0.05f, 0.01f, reed, 3);
            }
    };
}

void log_pile(Scenery& scenery) {
    MeshBuilder& mesh = scenery.mesh();
    mesh.cylinder({-1.35f, 0.3f, 0.05f}, {1.35f, 0.3f, -0.05f}, 0.3f, bark, 8);
    mesh.cylinder({-1.2f, 0.3f, -0.32f}, {1.25f, 0.3f, -0.3f}, 0.28f, bark.shaded(0.9f), 8);
    mesh.cylinder({-1.3f, 0.82f, -0.15f}, {1.2f, 0.82f, -0.12f}, 0.28f, bark.shaded(1.1f), 8);
    // Pale cut ends for the front log; using x as the direction turns each one away from the
    // middle.
    for (float x : {-1.35f, 1.35f}) mesh.panel({x, 0.3f, 0.05f}, {0.45f, 0.45f}, {x, 0, 0}, bamboo.shaded(1.1f));
    scenery.put(fern, {-1.5f, 0, 0.2f});
    scenery.put(fern, {1.4f, 0, -0.3f});
    // The top, 1.1, is that of the upper log: 0.82 plus its radius of 0.28.
    scenery.solid({0, 0.55f, -0.12f}, {2.7f, 1.1f, 0.9f}, Surface::wood);
}

void bamboo_fence(Scenery& scenery) {
    MeshBuilder& mesh = scenery.mesh();
    // Canes 0.13 apart with a radius of 0.065 just touch. The limit of 1.31 gives the running sum
    // room for rounding, so that the cane at 1.3 isn't lost, and the sines stand in for chance in
    // height and shade.
    for (float x = -1.3f; x <= 1.31f; x += 0.13f)
        mesh.cylinder({x, 0, -0.3f}, {x, 1.1f + 0.06f * std::sin(x * 9), -0.3f}, 0.065f,
                      bamboo.shaded(1 + 0.06f * std::sin(x * 5)), 5);
    mesh.box({0, 0.85f, -0.22f}, {2.7f, 0.07f, 0.05f}, timber);
    mesh.box({0, 0.35f, -0.22f}, {2.7f, 0.07f, 0.05f}, timber);
    // The pairs are z and y: the bank is steep behind the canes and slopes down to the ground at z
    // 0.5.
    mesh.extrude_x({{-0.25f, 0}, {-0.25f, 0.95f}, {0.1f, 0.8f}, {0.5f, 0}}, -1.32f, 1.32f, mud);
    scenery.solid({0, 0.55f, 0}, {2.7f, 1.1f, 0.9f}, Surface::dirt);
}

}  // namespace jungle
