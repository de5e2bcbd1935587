/*
 * Draws shipping containers in two degrees of detail, as props. containers() stacks detailed ones
 * and gives the whole stack a single collider, and container_block() puts several such stacks side
 * by side. far_containers() draws plain boxes straight into the current mesh and adds no collider,
 * so it suits places that nobody reaches. Colours, marks and heights come from the scenery's one
 * random sequence, so an added or reordered draw changes everything drawn from it afterwards.
 */
#include "content/places/shipyard/shipyard.h"

namespace shipyard {

namespace {

// Red and blue stand here twice, so any_of() picks them more often.
constexpr Color mixed_colors[] = {red, orange, blue, teal, green, white, grey, blue, red};

/// A ribbed sheet in the plane z = 0 that faces +z.
void draw_ribs(MeshBuilder& mesh, float width, Color color) {
    constexpr float depth = 0.07f, low = 0.14f, high = container_height - 0.14f;
    // Two folds make a rib, so the count is even and both edges of the sheet end at -depth. A
    // width of 5 gives 8 ribs, so 16 folds.
    const int folds = 2 * static_cast<int>(width / 0.62f);
    for (int i = 0; i < folds; ++i) {
        const float left = width * (float(i) / folds - 0.5f), right = left + width / folds;
        // Even folds run from -depth out to 0 and odd ones back again, so neighbours meet without
        // a gap.
        const float left_z = i % 2 ? 0 : -depth, right_z = -depth - left_z;
        mesh.face_towards(axis::forward,
                          {{left, low, left_z}, {right, low, right_z}, {right, high, right_z}, {left, high, left_z}},
                          color.shaded(i % 2 ? 1 : 0.92f));
    }
}

/// A shipping line's mark on a long side: a plate, a chevron and two bars where the name would be.
void draw_mark(MeshBuilder& mesh, float x, Color color) {
    const Color ink = color == white ? navy : white;
    // The ribs come out as far as z = 0. The plate lies at half of this z and the ink at the
    // whole, so that no two surfaces share a plane and flicker.
    const float y = container_height * 0.62f, z = 0.015f;
    mesh.panel({x, y, z / 2}, {2.7f, 1.05f}, axis::forward, color.shaded(0.8f));
    for (float side : {-1.f, 1.f})
        mesh.face_towards(
            axis::forward,
            {{x + 1.15f, y + side * 0.36f, z}, {x + 0.85f, y + side * 0.36f, z}, {x + 0.5f, y, z}, {x + 0.8f, y, z}},
            ink);
    mesh.panel({x - 0.45f, y + 0.16f, z}, {1.5f, 0.24f}, axis::forward, ink);
    mesh.panel({x - 0.2f, y - 0.2f, z}, {1, 0.12f}, axis::forward, ink);
}

void draw_doors(MeshBuilder& mesh, Color color) {
    constexpr float middle = container_height / 2;
    // The layers lie from -0.06 to -0.02, all behind the end plane, so the doors stay within the
    // container's length.
    mesh.panel({0, middle, -0.06f}, {container_width, container_height}, axis::forward, color);
    mesh.panel({0, middle, -0.05f}, {0.04f, container_height}, axis::forward, color.shaded(0.5f));
    for (float x : {-0.8f, -0.28f, 0.28f, 0.8f})
        mesh.panel({x, middle, -0.02f}, {0.05f, container_height}, axis::forward, rgb(0xc4c8c8));
    mesh.panel({-0.54f, 2.1f, -0.05f}, {0.36f, 0.3f}, axis::forward, white);
    mesh.panel({0.54f, 1.2f, -0.05f}, {0.26f, 0.26f}, axis::forward, yellow);
}

void draw_container(Scenery& scenery, float base, float length, Color color) {
    MeshBuilder& mesh = scenery.mesh();
    const Color paint = color.shaded(scenery.chance().real(0.94f, 1.05f)), frame = paint.shaded(0.78f);
    const bool marked = scenery.chance().chance(0.55f);
    // The half turn decides which end shows the doors.
    mesh.push({0, base, 0}, {0, scenery.chance().chance(0.6f) ? 180 : 0, 0});
    for (float y : {0.08f, container_height - 0.09f}) mesh.box({0, y, 0}, {container_width, 0.16f, length}, frame);
    mesh.panel({0, container_height, 0}, {container_width - 0.3f, length - 0.3f}, axis::up, paint);
    for (float side : {-1.f, 1.f}) {
        // The quarter turn points +z outwards on either side, so ribs and mark are drawn the same
        // way for both.
        mesh.placed({side * container_width / 2, 0, 0}, {0, side * 90, 0}, [&] {
            draw_ribs(mesh, length - 0.3f, paint);
            // This passes the plain colour, not the paint: draw_mark() compares it with white,
            // which a shaded white need not equal.
            if (marked) draw_mark(mesh, length / 2 - 2.2f, color);
            mesh.mirrored([&] {
                mesh.box({length / 2 - 0.08f, container_height / 2, -0.08f}, {0.18f, container_height, 0.18f}, frame);
            });
        });
    }
    mesh.placed({0, 0, length / 2}, {}, [&] { draw_doors(mesh, paint); });
    mesh.placed({0, 0, -length / 2}, {0, 180, 0}, [&] { draw_ribs(mesh, container_width - 0.3f, paint); });
    mesh.pop();
}

void draw_far_container(MeshBuilder& mesh, Vec3 centre, Color color) {
    // The 0.08 taken off the height leaves a gap between levels, which shows where one container
    // ends.
    mesh.box(centre, {container_width, container_height - 0.08f, long_length}, color);
    for (float end : {-1.f, 1.f})
        for (float leaf : {-0.56f, 0.56f})
            mesh.panel(centre + Vec3{leaf, 0, end * (long_length / 2 + 0.03f)}, {1, container_height - 0.5f},
                       {0, 0, end}, color.shaded(0.82f));
}

}  // namespace

Prop containers(std::vector<Color> colors, float length) {
    return [=](Scenery& scenery) {
        float height = 0;
        for (Color color : colors) {
            draw_container(scenery, height, length, color);
            height += container_height;
        }
        // One box for the stack. With two containers its centre is at container_height and its top
        // at twice that, where later spots stand.
        scenery.floor({0, height / 2, 0}, {container_width, height, length}, Surface::metal);
    };
}

Prop container_block(std::vector<int> heights) {
    return [=](Scenery& scenery) {
        constexpr float pitch = container_width + 0.1f;
        // Centres the row on the origin: three stacks stand at -pitch, 0 and pitch.
        float x = -pitch * (heights.size() - 1) / 2;
        for (int height : heights) {
            std::vector<Color> colors;
            for (int i = 0; i < height; ++i) colors.push_back(scenery.any_of(mixed_colors));
            scenery.put(containers(colors), {x, 0, scenery.chance().real(-0.2f, 0.2f)});
            x += pitch;
        }
    };
}

Prop far_containers(int stacks, int most_height) {
    return [=](Scenery& scenery) {
        for (int i = 0; i < stacks; ++i) {
            // The upper bound is left out, as any_of() relies on too: a most_height of 4 gives 2,
            // 3 or 4, and 1 gives 1.
            const int height = scenery.chance().integer(std::max(1, most_height - 2), most_height + 1);
            for (int level = 0; level < height; ++level) {
                const Vec3 centre{(i - (stacks - 1) / 2.f) * (container_width + 0.15f),
                                  (level + 0.5f) * container_height, 0};
                draw_far_container(scenery.mesh(), centre, scenery.any_of(mixed_colors));
            }
        }
    };
}

}  // namespace shipyard
