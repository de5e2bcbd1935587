/*
 * Builds flat ground and paint as props: each function captures its arguments by value and returns
 * a closure that draws when it is run with a scenery. Rectangles go through one helper and freer
 * outlines through another, both taking (x, z) pairs, and the height of each layer comes from the
 * coat constants, so overlapping pieces keep a fixed order. Shades, repairs and ragged rims are
 * drawn from the scenery's generator during that run, not when the prop is made. Only the paving
 * also adds a solid; the rest needs ground laid under it.
 */
#include "content/places/markings.h"

#include <cmath>

namespace props {

namespace {

constexpr Color asphalt = rgb(0x5d6066);
constexpr Color road_white = rgb(0xdcdad0);
constexpr Color road_yellow = rgb(0xdfb445);

// The y of both centre and size is measured along z, while the separate height is the world's y.
void flat(Scenery& scenery, Vec2 centre, Vec2 size, float height, Color color) {
    const Vec2 low = centre - size * 0.5f, high = low + size;
    scenery.flat({{low.x, height, low.y}, {low.x, height, high.y}, {high.x, height, high.y}, {high.x, height, low.y}},
                 color);
}

void paint_shape(Scenery& scenery, const MeshBuilder::Outline& outline, Color color) {
    MeshBuilder::Ring corners;
    for (Vec2 point : outline) corners.push_back({point.x, coat::paint, point.y});
    scenery.flat(corners, color);
}

}  // namespace

Prop paving(Vec2 size, float slab, Color color, Surface surface, float variety, float joint) {
    return [=](Scenery& scenery) {
        // Rounds to whole slabs and then stretches them to fill the area, so the real slab is only
        // close to the one asked for: 10 across with slab 3 gives 3 slabs of 3.33. The floor of 1
        // keeps an area smaller than half a slab from dividing by zero.
        const glm::ivec2 count{glm::max(glm::round(size / slab), 1.f)};
        const Vec2 each = size / Vec2(count), corner = -size * 0.5f;
        for (int i = 0; i < count.x; ++i)
            for (int j = 0; j < count.y; ++j) {
                const Vec2 low = corner + each * Vec2(i, j), centre = low + each * 0.5f;
                flat(scenery, centre, each, 0, color.shaded(1 + scenery.chance().real(-variety, variety)));
                if (joint <= 0) continue;
                // Each slab draws only its two low sides, since its neighbours draw the others.
                // Half of the patch height lifts the joints off the slabs yet leaves them under
                // any patch.
                flat(scenery, {low.x, centre.y}, {joint, each.y}, coat::patch / 2, color.shaded(0.8f));
                flat(scenery, {centre.x, low.y}, {each.x, joint}, coat::patch / 2, color.shaded(0.8f));
            }
        // Two thick and centred at -1, so the walking surface is exactly y 0.
        scenery.solid({0, -1, 0}, {size.x, 2, size.y}, surface);
    };
}

Prop road(Vec2 size) {
    return [=](Scenery& scenery) {
        // Pieces are at least 6 long once the road is, and share its length evenly: 70 gives 11
        // pieces of about 6.36, each with a dash of 2.86 in its middle.
        const int lengths = std::max(1, static_cast<int>(size.y / 6));
        const float each = size.y / lengths;
        for (int i = 0; i < lengths; ++i) {
            const float z = (i + 0.5f) * each - size.y / 2;
            flat(scenery, {0, z}, {size.x, each}, coat::road, asphalt.shaded(scenery.chance().real(0.98f, 1.02f)));
            flat(scenery, {0, z}, {0.16f, each * 0.45f}, coat::paint, road_white);
            if (!scenery.chance().chance(0.3f)) continue;
            const Vec2 repair{scenery.chance().real(0.8f, 1.8f), scenery.chance().real(1.2f, 3)};
            // The stain height puts a repair over the asphalt but under the dashes. At most 1.8
            // wide and 0.3 of the width off centre, it stays on any road at least 4.5 wide.
            flat(scenery, {scenery.chance().real(-0.3f, 0.3f) * size.x, z}, repair, coat::stain, asphalt.shaded(0.86f));
        }
        for (float side : {-1.f, 1.f})
            flat(scenery, {side * (size.x / 2 - 0.35f), 0}, {0.16f, size.y}, coat::paint, road_yellow);
    };
}

Prop stain(float radius, Color color) {
    return [=](Scenery& scenery) {
        constexpr int corners = 11;
        // The whole rim is fixed before drawing because neighbouring triangles share a corner; a
        // fresh random reach for each triangle would leave gaps between them.
        MeshBuilder::Ring rim;
        for (int i = 0; i < corners; ++i) {
            const float angle = 2 * pi * i / corners, reach = radius * scenery.chance().real(0.72f, 1);
            rim.push_back({std::cos(angle) * reach, coat::stain, std::sin(angle) * reach * 0.7f});
        }
        for (int i = 0; i < corners; ++i) scenery.flat({{0, coat::stain, 0}, rim[i], rim[(i + 1) % corners]}, color);
    };
}

Prop patch(Vec2 size, Color color) {
    return [=](Scenery& scenery) { flat(scenery, {}, size, coat::patch, color); };
}

Prop line(float length, Color color, float width) {
    return [=](Scenery& scenery) { flat(scenery, {}, {width, length}, coat::paint, color); };
}

Prop hatching(Vec2 size, Color color) {
    return [=](Scenery& scenery) {
        constexpr float width = 0.16f, pitch = 1.1f;
        const Vec2 half = size * 0.5f;
        for (float side : {-1.f, 1.f}) {
            // Longer by one line width, which fills the corners of the outline.
            flat(scenery, {side * half.x, 0}, {width, size.y + width}, coat::paint, color);
            flat(scenery, {0, side * half.y}, {size.x, width}, coat::paint, color);
        }
        // Each stripe lies along x - z = offset, between the sides that it meets.
        for (float offset = pitch - half.x - half.y; offset < half.x + half.y - pitch / 2; offset += pitch) {
            // Clips a stripe's edge to the rectangle: z stops at half.y, or earlier where x = z +
            // at reaches half.x. For a 6 by 3 area and at 2.1, the upper end is z 0.9, x 3 on the
            // right side, and the lower end z -1.5, x 0.6.
            const auto end = [&](float at, float side) {
                const float z = side * std::min(half.y, half.x - side * at);
                return Vec2{z + at, z};
            };
            paint_shape(scenery, {end(offset, -1), end(offset + 0.25f, -1), end(offset + 0.25f, 1), end(offset, 1)},
                        color);
        }
    };
}

Prop bays(int count, Vec2 each, Color color) {
    return [=](Scenery& scenery) {
        // One more line than bays. Dividing by 2.f keeps an odd count centred: 3 bays put lines at
        // -1.5, -0.5, 0.5 and 1.5 widths.
        for (int i = 0; i <= count; ++i)
            flat(scenery, {(i - count / 2.f) * each.x, 0}, {0.14f, each.y}, coat::paint, color);
        // Closes the row at +z only, leaving the bays open towards -z.
        flat(scenery, {0, each.y / 2}, {count * each.x + 0.14f, 0.14f}, coat::paint, color);
    };
}

Prop arrow(Color color) {
    return [=](Scenery& scenery) {
        flat(scenery, {0, -0.6f}, {0.3f, 2}, coat::paint, color);
        paint_shape(scenery, {{-0.55f, 0.4f}, {0, 1.7f}, {0.55f, 0.4f}}, color);
    };
}

}  // namespace props
