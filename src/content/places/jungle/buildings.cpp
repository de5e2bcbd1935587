// What the compound's people built: huts on stilts, sheds, a watchtower, palisades, bridges and jetties.

#include "content/places/jungle/jungle.h"

namespace jungle {

namespace {

// Each builder returns a Prop that holds its sizes by copy and does its work when it is put into a
// Scenery. What is seen goes into the mesh, while what stops shots or carries feet is laid
// separately through calls such as solid() and floor(), often as simpler boxes; a change of shape
// usually has to be made in both. stockade() is put together from palisade(), and stilt_hut() gets
// its roof from thatched_roof().
constexpr Color dark_doorway = rgb(0x2a2118);
constexpr Color lamp_glow = rgb(0xf2d28a);

/// A thatched roof whose ridge runs along x over a box `size` big, its eaves at `eave`.
void thatched_roof(MeshBuilder& mesh, Vec3 size, float eave) {
    // The roof's pitch follows the depth: a hut 5 deep with its eave at 5.16 has its ridge at
    // 7.41. The edge hangs 0.3 below the eave and 0.6 out, and the slope is steep enough for the
    // thatch to pass over the top of the wall.
    const float overhang = 0.6f, ridge = eave + size.z * 0.45f;
    mesh.extrude_x({{-size.z / 2 - overhang, eave - 0.3f}, {0, ridge}, {size.z / 2 + overhang, eave - 0.3f}},
                   -size.x / 2 - overhang, size.x / 2 + overhang, thatch);
    mesh.beam({-size.x / 2 - overhang, ridge + 0.02f, 0}, {size.x / 2 + overhang, ridge + 0.02f, 0}, {0.25f, 0.12f},
              thatch.shaded(0.8f));
}

}  // namespace

Prop stilt_hut(Vec3 size, float stilts) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        // Six stilts, set in by 0.2 from the sides of the box. Each solid is as wide as its
        // cylinder, twice 0.13.
        for (float x : {-size.x / 2 + 0.2f, 0.f, size.x / 2 - 0.2f})
            for (float z : {-size.z / 2 + 0.2f, size.z / 2 - 0.2f}) {
                mesh.cylinder({x, 0, z}, {x, stilts, z}, 0.13f, timber.shaded(0.8f), 6);
                scenery.solid({x, stilts / 2, z}, {0.26f, stilts, 0.26f}, Surface::wood);
            }
        // The floor, with a veranda along the front.
        mesh.box({0, stilts + 0.08f, 0.45f}, {size.x + 0.3f, 0.16f, size.z + 0.9f}, timber);
        // The walls stand on top of the floor, which is 0.16 thick. The floor itself goes only
        // into the mesh.
        scenery.block({0, stilts + 0.16f + size.y / 2, 0}, size, bamboo, Surface::wood);
        // Five battens at quarters of the width; the extra 0.01 keeps rounding in the running sum
        // from losing the last one.
        for (float x = -size.x / 2; x <= size.x / 2 + 0.01f; x += size.x / 4)
            mesh.box({x, stilts + 0.16f + size.y / 2, 0}, {0.14f, size.y, size.z + 0.06f}, timber);
        // The 0.02 holds the door and window off the wall, so that they don't share its plane.
        const float front = size.z / 2 + 0.02f, floor = stilts + 0.16f;
        mesh.panel({-size.x / 5, floor + 0.95f, front}, {0.9f, 1.9f}, axis::forward, dark_doorway);
        mesh.panel({size.x / 4, floor + size.y * 0.6f, front}, {1, 0.6f}, axis::forward, glowing(lamp_glow));
        thatched_roof(mesh, size, floor + size.y);
        // A ladder from the ground up to the veranda.
        const float ladder_x = -size.x / 5, foot = size.z / 2 + 0.9f + stilts * 0.35f;
        for (float side : {-0.3f, 0.3f})
            mesh.beam({ladder_x + side, 0, foot}, {ladder_x + side, stilts + 0.1f, size.z / 2 + 0.85f}, {0.07f, 0.07f},
                      timber.shaded(0.7f));
        for (float step = 0.4f; step < stilts; step += 0.45f) {
            // Sets the rung on the slope of the ladder. With a depth of 5 and stilts of 2.2 the
            // foot is at z 4.17 and the head at 3.35, so the rung at 0.4 lies at about 4.02.
            const float z = foot - (foot - size.z / 2 - 0.85f) * step / stilts;
            mesh.box({ladder_x, step, z}, {0.6f, 0.05f, 0.08f}, timber.shaded(0.7f));
        }
    };
}

Prop shed(Vec3 size) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        for (float x = -size.x / 2; x <= size.x / 2 + 0.01f; x += size.x / 3)
            for (float z : {-size.z / 2, size.z / 2}) {
                // The back posts are 0.5 taller to meet the tilted roof. Six degrees over a depth
                // of 5 rise by about 0.53, so a much deeper or shallower shed would need another
                // difference here.
                const float height = z < 0 ? size.y + 0.5f : size.y;
                mesh.box({x, height / 2, z}, {0.18f, height, 0.18f}, timber);
                scenery.solid({x, height / 2, z}, {0.2f, height, 0.2f}, Surface::wood);
            }
        // A tin roof that slopes down to the front.
        mesh.placed({0, size.y + 0.3f, 0}, {-6, 0, 0}, [&] {
            mesh.box({0, 0, 0}, {size.x + 0.8f, 0.08f, size.z + 0.8f}, tin);
        });
        // The ribs take the same tilt as the sheet and sit 0.06 above its middle, just proud of
        // its surface.
        for (float x = -size.x / 2; x < size.x / 2; x += 0.9f)
            mesh.placed({x, size.y + 0.36f, 0}, {-6, 0, 0}, [&] {
                mesh.box({0, 0, 0}, {0.06f, 0.05f, size.z + 0.8f}, tin.shaded(0.8f));
            });
    };
}

Prop watchtower(float height) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        constexpr float foot = 1.9f, top = 1.5f;
        for (Vec2 corner : {Vec2{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) {
            mesh.beam({corner.x * foot, 0, corner.y * foot}, {corner.x * top, height, corner.y * top}, {0.24f, 0.24f},
                      timber.shaded(0.85f));
            // The leg leans in from 1.9 to 1.5, but its solid is upright and stands at the mean,
            // 1.7, so the two agree best halfway up.
            scenery.solid({corner.x * (foot + top) / 2, height / 2, corner.y * (foot + top) / 2}, {0.3f, height, 0.3f},
                          Surface::wood);
        }
        // Cross braces on every side.
        for (float side : {-1.f, 1.f})
            for (float flip : {-1.f, 1.f}) {
                // `flip` mirrors the brace, so each side gets a crossing pair; this beam serves
                // the two z sides and the next one the two x sides.
                mesh.beam({-foot * flip, 0.3f, side * foot}, {top * flip, height * 0.6f, side * top}, {0.1f, 0.1f},
                          bamboo.shaded(0.8f));
                mesh.beam({side * foot, 0.3f, -foot * flip}, {side * top, height * 0.6f, top * flip}, {0.1f, 0.1f},
                          bamboo.shaded(0.8f));
            }
        // The platform, its rail and a thatched roof on four posts.
        scenery.floor({0, height, 0}, {3.4f, 0.2f, 3.4f}, Surface::wood);
        // Uses the same numbers as the floor above, so that what is seen and what is stood on stay
        // together.
        mesh.box({0, height, 0}, {3.4f, 0.2f, 3.4f}, timber);
        for (float side : {-1.f, 1.f}) {
            mesh.box({0, height + 1, side * 1.65f}, {3.4f, 0.1f, 0.1f}, bamboo);
            mesh.box({side * 1.65f, height + 1, 0}, {0.1f, 0.1f, 3.4f}, bamboo);
        }
        // The posts end 2.4 above the platform, 0.1 inside the roof, which starts at 2.3. They,
        // the rail and the roof are given no solid.
        for (Vec2 corner : {Vec2{-1, -1}, {1, -1}, {-1, 1}, {1, 1}})
            mesh.box({corner.x * 1.6f, height + 1.2f, corner.y * 1.6f}, {0.14f, 2.4f, 0.14f}, timber);
        mesh.tapered_box({0, height + 2.3f, 0}, {4.4f, 4.4f}, {0, height + 3.6f, 0}, {0.2f, 0.2f}, thatch);
        // A ladder up its back.
        for (float side : {-0.3f, 0.3f})
            mesh.beam({side, 0, -foot - 0.3f}, {side, height + 0.1f, -top - 0.1f}, {0.07f, 0.07f}, timber.shaded(0.7f));
    };
}

Prop palisade(float length) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        Random& chance = scenery.chance();
        constexpr float log_radius = 0.21f, point = 0.5f;
        // The logs stand side by side, one diameter apart. The last one has its centre within the
        // length but may stick out by less than its radius: at a length of 13 there are 31 logs
        // and the last ends at 6.52.
        for (float x = -length / 2 + log_radius; x < length / 2; x += 2 * log_radius) {
            // Tops vary from 4.55 to 5.0, drawn anew for each log whenever a palisade is put down.
            const float top = palisade_height + chance.real(-0.25f, 0.2f);
            const Color wood = timber.shaded(chance.real(0.75f, 1));
            mesh.cylinder({x, 0, 0}, {x, top - point, 0}, log_radius, wood, 6);
            mesh.cone({x, top - point, 0}, {x, top, 0}, log_radius, 0.02f, wood, 6);
        }
        // Two rails lashed across the back hold the logs together.
        for (float height : {1.1f, palisade_height - 1.3f})
            mesh.box({0, height, -log_radius - 0.06f}, {length - 0.2f, 0.16f, 0.12f}, bark);
        // One box for the whole wall at the nominal height, so the chance in the tops has no
        // effect on what stops a shot.
        scenery.solid({0, palisade_height / 2, 0}, {length, palisade_height, 2 * log_radius}, Surface::wood);
    };
}

Prop stockade(Vec2 size, float gate) {
    return [=](Scenery& scenery) {
        const Vec2 half = size / 2.f;
        scenery.put(palisade(size.x), {0, 0, -half.y});
        for (float side : {-1.f, 1.f}) scenery.put(palisade(size.y), {side * half.x, 0, 0}, side * 90);
        // The back wall, in two halves either side of the gate.
        const float leaf = (size.x - gate) / 2;
        for (float side : {-1.f, 1.f}) scenery.put(palisade(leaf), {side * (gate + leaf) / 2, 0, half.y}, 180);
    };
}

Prop footbridge(float span) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        // Reaches 2 past the water at each end, so a span of 9 makes a deck of 13.
        const float length = span + 4;
        // A single slab under all the planks, so the gaps of 0.05 between them are only seen.
        scenery.floor({0, 0.55f, 0}, {length, 0.15f, 2.2f}, Surface::wood);
        for (float x = -length / 2; x < length / 2; x += 0.5f)
            mesh.box({x + 0.25f, 0.55f, 0}, {0.45f, 0.12f, 2.2f}, timber.shaded(scenery.chance().real(0.85f, 1.05f)));
        for (float side : {-1.1f, 1.1f}) {
            mesh.beam({-length / 2, 1.4f, side}, {length / 2, 1.4f, side}, {0.08f, 0.08f}, bamboo);
            for (float x = -length / 2; x <= length / 2 + 0.01f; x += length / 4) {
                mesh.beam({x, -0.6f, side}, {x, 1.45f, side}, {0.14f, 0.14f}, timber.shaded(0.8f));
            }
        }
    };
}

Prop jetty(float length) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        mesh.box({0, 0.35f, 0}, {2.4f, 0.12f, length}, timber);
        // The piles start 0.3 in from the -z end and follow every 2, which makes five pairs for a
        // length of 10.
        for (float z = -length / 2 + 0.3f; z < length / 2; z += 2)
            for (float x : {-1.1f, 1.1f}) mesh.cylinder({x, -0.6f, z}, {x, 0.8f, z}, 0.11f, timber.shaded(0.7f), 6);
    };
}

}  // namespace jungle
