// The base's buildings: hangars, huts, watchtowers and the landing pad.

#include <cmath>
#include <numbers>

#include "content/places/mountain/mountain.h"

namespace mountain {

namespace {

constexpr int arch_steps = 12;
constexpr Color door_grey = rgb(0x4c5458);
constexpr Color window_glow = rgb(0xf4d9a0);
constexpr Color pad_paint = rgb(0x4a4f55);

/// The half circle of an arch `width` across and `height` high, from its left foot over to its right.
MeshBuilder::Outline arch(float width, float height, float from = 0, float to = 1) {
    MeshBuilder::Outline outline;
    for (int i = 0; i <= arch_steps; ++i) {
        const float turn = from + (to - from) * static_cast<float>(i) / arch_steps;
        const float angle = std::numbers::pi_v<float> * (1 - turn);
        outline.push_back({width / 2 * std::cos(angle), height * std::sin(angle)});
    }
    return outline;
}

}  // namespace

Prop hangar(Vec3 size) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        const float half = size.z / 2;
        mesh.extrude_z(arch(size.x, size.y), -half, half, hangar_grey);
        // Snow on the crown, and the ribs that carry the sheets.
        mesh.extrude_z(arch(size.x + 0.3f, size.y + 0.25f, 0.3f, 0.7f), -half - 0.1f, half + 0.1f, snow);
        // The small allowance keeps the last rib when the float steps overshoot a depth that is a
        // multiple of 3. Other depths end short of the mouth: 16 puts ribs at -8, -5, -2, 1, 4 and
        // 7. Ribs stop at 0.32 and resume at 0.68, so their ends tuck under the snow, which covers
        // 0.3 to 0.7.
        for (float z = -half; z <= half + 0.01f; z += 3)
            for (Vec2 side : {Vec2{0, 0.32f}, Vec2{0.68f, 1}})
                mesh.extrude_z(arch(size.x + 0.14f, size.y + 0.07f, side.x, side.y), z - 0.12f, z + 0.12f,
                               hangar_grey.shaded(0.72f));
        // The mouth: a dark doorway in a frame, lit from within.
        mesh.panel({0, size.y * 0.36f, half + 0.02f}, {size.x * 0.62f, size.y * 0.72f}, axis::forward,
                   door_grey.shaded(0.45f));
        // Each panel of the mouth stands a little further out than the one behind it, 0.02, 0.03
        // and then 0.035, so that no two share a plane.
        mesh.panel({0, size.y * 0.74f, half + 0.03f}, {size.x * 0.66f, 0.3f}, axis::forward, signal);
        mesh.panel({0, size.y * 0.5f, half + 0.035f}, {1.2f, 0.4f}, axis::forward, glowing(window_glow));
        // One box fills the hangar, mouth included, so the doorway is only drawn and cannot be
        // entered. It is a tenth narrower than the arch, whose sides curve inwards.
        scenery.solid({0, size.y / 2, 0}, {size.x * 0.9f, size.y, size.z}, Surface::metal);
    };
}

Prop hut(Vec3 size, Color walls) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        scenery.block({0, size.y / 2, 0}, size, walls, Surface::wood);
        // The ridge rises with the depth, not the width: a hut 3.4 high and 7 deep peaks at 5.85.
        // Outlines for extrude_x are (z, y) pairs, so the gable lies across the depth. The timber
        // slab ends at eave - 0.15, just where the snow begins.
        const float eave = size.y, ridge = size.y + size.z * 0.35f, overhang = 0.4f;
        mesh.extrude_x({{-size.z / 2 - overhang, eave - 0.15f}, {0, ridge}, {size.z / 2 + overhang, eave - 0.15f}},
                       -size.x / 2 - overhang, size.x / 2 + overhang, snow);
        mesh.extrude_x({{-size.z / 2 - overhang, eave - 0.35f},
                        {size.z / 2 + overhang, eave - 0.35f},
                        {size.z / 2 + overhang, eave - 0.15f},
                        {-size.z / 2 - overhang, eave - 0.15f}},
                       -size.x / 2 - overhang, size.x / 2 + overhang, timber);
        const float front = size.z / 2 + 0.02f;
        mesh.panel({0, 1.05f, front}, {1, 2.1f}, axis::forward, timber.shaded(0.7f));
        // On fronts at least 3.2 wide, the windows stay on the wall and clear of the door, which
        // reaches 0.5 to each side. A hut 10 wide has them centred at 2.8.
        for (float x : {-size.x / 4 - 0.3f, size.x / 4 + 0.3f})
            mesh.panel({x, size.y * 0.6f, front}, {1, 0.8f}, axis::forward, glowing(window_glow));
        // Snow heaped along the foot of the walls.
        mesh.box({0, 0.15f, front + 0.2f}, {size.x, 0.3f, 0.4f}, snow_shade);
    };
}

Prop watchtower(float height) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        constexpr float foot = 1.6f, top = 1.2f;
        for (Vec2 corner : {Vec2{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) {
            mesh.beam({corner.x * foot, 0, corner.y * foot}, {corner.x * top, height, corner.y * top}, {0.2f, 0.2f},
                      timber);
            // The legs lean but their colliders are upright, so each stands at 1.4, midway between
            // foot and top.
            scenery.solid({corner.x * (foot + top) / 2, height / 2, corner.y * (foot + top) / 2},
                          {0.25f, height, 0.25f}, Surface::wood);
        }
        for (float y : {height * 0.35f, height * 0.7f})
            for (float side : {-1.f, 1.f}) {
                // Follows the lean of the legs so that the braces meet them at any tower height:
                // 1.46 out at the lower level and 1.32 at the upper.
                const float at = foot + (top - foot) * y / height;
                mesh.beam({-at, y, side * at}, {at, y, side * at}, {0.12f, 0.12f}, timber.shaded(0.85f));
                mesh.beam({side * at, y, -at}, {side * at, y, at}, {0.12f, 0.12f}, timber.shaded(0.85f));
            }
        // The cabin: a floor, a waist-high wall, corner posts and a roof under snow.
        mesh.box({0, height, 0}, {3, 0.2f, 3}, timber.shaded(0.8f));
        // From here up everything goes to the mesh alone, with no solid. The wall starts on the
        // floor's top at height + 0.1 and ends at height + 1, just under the searchlight's lowest
        // point at height + 1.03.
        mesh.box({0, height + 0.55f, 0}, {3, 0.9f, 3}, hut_red);
        for (Vec2 corner : {Vec2{-1, -1}, {1, -1}, {-1, 1}, {1, 1}})
            mesh.box({corner.x * 1.4f, height + 1.5f, corner.y * 1.4f}, {0.15f, 1.2f, 0.15f}, timber);
        mesh.tapered_box({0, height + 2.1f, 0}, {3.6f, 3.6f}, {0, height + 3, 0}, {0.3f, 0.3f}, snow);
        mesh.box({0, height + 2.05f, 0}, {3.6f, 0.12f, 3.6f}, timber.shaded(0.7f));
        // A searchlight that looks along +z.
        mesh.cylinder({0.8f, height + 1.25f, 1.3f}, {0.8f, height + 1.25f, 1.6f}, 0.22f, door_grey);
        mesh.panel({0.8f, height + 1.25f, 1.62f}, {0.3f, 0.3f}, axis::forward, glowing(window_glow));
    };
}

void landing_pad(Scenery& scenery) {
    scenery.block({0, 0.1f, 0}, {9, 0.2f, 9}, pad_paint, Surface::concrete);
    MeshBuilder& mesh = scenery.mesh();
    // A dashed ring of yellow and the letter of a pad in white.
    constexpr int dashes = 16;
    // A step is a sixteenth of a turn, 22.5 degrees, and may be fractional: each dash covers 0.6
    // of it, 13.5 degrees, and leaves a gap of 9. The beams are 0.01 thick and centred at 0.205,
    // so they rest on the slab's top at 0.2.
    const auto on_ring = [](float step) {
        const float angle = std::numbers::pi_v<float> * 2 * step / dashes;
        return Vec3{3.6f * std::cos(angle), 0.205f, 3.6f * std::sin(angle)};
    };
    for (int i = 0; i < dashes; ++i)
        mesh.beam(on_ring(static_cast<float>(i)), on_ring(static_cast<float>(i) + 0.6f), {0.35f, 0.01f}, signal);
    mesh.panel({-0.9f, 0.21f, 0}, {0.4f, 3}, axis::up, snow);
    mesh.panel({0.9f, 0.21f, 0}, {0.4f, 3}, axis::up, snow);
    // Ends at x 0.7 on both sides, where the uprights begin; being at the same height, the three
    // would flicker if they overlapped.
    mesh.panel({0, 0.21f, 0}, {1.4f, 0.4f}, axis::up, snow);
    for (Vec2 corner : {Vec2{-1, -1}, {1, -1}, {-1, 1}, {1, 1}})
        mesh.cylinder({corner.x * 4.3f, 0.2f, corner.y * 4.3f}, {corner.x * 4.3f, 0.45f, corner.y * 4.3f}, 0.12f,
                      glowing(rgb(0x6fd1ff)));
}

}  // namespace mountain
