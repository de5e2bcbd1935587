// The town's buildings: houses of one to three storeys, and the road bridge over the street.

#include <cmath>

#include "content/places/desert/desert.h"

namespace desert {

namespace {

// Both ways round: terrace multiplies a count of storeys by this to get a height, and house
// divides the height by it to get the count back.
constexpr float storey = 3.2f;
// Stands on top of a house's size.y, so the building ends up taller than the size it was given.
constexpr float parapet = 0.7f;
constexpr Color shadow = rgb(0x2e2620);
constexpr Color concrete = rgb(0xc9b89c);

/// Runs `draw` for each wall of a block, in the plane z = 0 and facing +z, with the wall's width and whether it is
/// the front.
void on_each_wall(MeshBuilder& mesh, Vec3 size, const std::function<void(float width, bool front)>& draw) {
    // For a block 8 wide and 6 deep, headings 0 and 180 put the wall 3 from the middle with width
    // 8, and 90 and 270 put it 4 out with width 6.
    for (float heading : {0.f, 180.f, 90.f, 270.f}) {
        const bool long_side = heading == 0 || heading == 180;
        const Vec3 centre = rotation_of({0, heading, 0}) * Vec3{0, 0, (long_side ? size.z : size.x) / 2};
        mesh.placed(centre, {0, heading, 0}, [&] { draw(long_side ? size.x : size.z, heading == 0); });
    }
}

// The panels sit 0.02 and 0.03 in front of the wall plane, since surfaces in the same plane would
// flicker against each other.
void draw_window(MeshBuilder& mesh, Vec3 centre, Color shutters) {
    mesh.box(centre + Vec3{0, -0.72f, 0.06f}, {1.3f, 0.12f, 0.14f}, whitewash);
    mesh.panel(centre + Vec3{0, 0, 0.02f}, {0.9f, 1.25f}, axis::forward, shadow);
    mesh.mirrored([&] { mesh.panel(centre + Vec3{0.7f, 0, 0.03f}, {0.45f, 1.25f}, axis::forward, shutters); });
}

void draw_door(MeshBuilder& mesh, float x, Color walls) {
    mesh.box({x, 2.45f, 0.06f}, {1.9f, 0.22f, 0.16f}, timber);
    mesh.panel({x, 1.15f, 0.03f}, {1.3f, 2.3f}, axis::forward, timber.shaded(0.8f));
    // A dark strip a further 0.01 out, so that it shows on the door instead of sharing its plane.
    mesh.panel({x, 1.15f, 0.04f}, {0.06f, 2.3f}, axis::forward, shadow);
    mesh.box({x, 0.06f, 0.3f}, {1.7f, 0.12f, 0.6f}, walls.shaded(0.85f));
}

}  // namespace

// The arguments are captured by value because the prop is run later, when they are gone. The
// random choices are made in that run, not here.
Prop house(Vec3 size, Color walls) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        Random& chance = scenery.chance();
        const Color paint = walls.shaded(chance.real(0.95f, 1.04f));
        const Color shutters = chance.chance(0.5f) ? indigo : teal;
        // Rounds to the nearest whole storey and never below one: a height of 7 gives 2.19 and so
        // 2 storeys, a height of 1 still gives 1.
        const int storeys = std::max(1, static_cast<int>(std::lround(size.y / storey)));
        mesh.box({0, size.y / 2, 0}, size, paint);
        mesh.panel({0, size.y + 0.01f, 0}, {size.x - 0.5f, size.z - 0.5f}, axis::up, paint.shaded(0.9f));
        on_each_wall(mesh, size, [&](float width, bool front) {
            mesh.box({0, size.y + parapet / 2, -0.12f}, {width, parapet, 0.25f}, paint);
            mesh.box({0, size.y + parapet, -0.12f}, {width + 0.1f, 0.08f, 0.35f}, paint.shaded(0.88f));
            mesh.box({0, 0.25f, 0.02f}, {width, 0.5f, 0.05f}, paint.shaded(0.8f));
            // The ends of the roof beams, on the two long sides.
            if (width >= size.x - 0.01f)
                for (float x = 0.7f - width / 2; x < width / 2 - 0.4f; x += 1.4f)
                    mesh.box({x, size.y - 0.35f, 0.18f}, {0.16f, 0.16f, 0.36f}, timber);
            const int columns = std::max(1, static_cast<int>(width / 2.8f));
            for (int level = 0; level < storeys; ++level)
                for (int i = 0; i < columns; ++i) {
                    // Centres the columns on the wall: a width of 8 gives 2 columns, at x = -2 and
                    // 2. The door takes column 1, so with an even count it stands right of the
                    // middle.
                    const float x = width * ((i + 0.5f) / columns - 0.5f);
                    if (front && level == 0 && i == columns / 2)
                        draw_door(mesh, x, paint);
                    else if (chance.chance(0.8f))
                        draw_window(mesh, {x, storey * level + 1.7f, 0}, shutters);
                }
        });
        if (chance.chance(0.5f))
            mesh.cylinder({size.x * 0.25f, size.y, -size.z * 0.2f}, {size.x * 0.25f, size.y + 1.1f, -size.z * 0.2f},
                          0.5f, whitewash);
        // The same box as the walls drawn above; the two must change together.
        scenery.floor({0, size.y / 2, 0}, size, Surface::concrete);
    };
}

// Houses stand side by side along x, centred on 0: three of width 7 stand at -7, 0 and 7. An empty
// list places nothing.
Prop terrace(std::vector<int> storeys, float depth, float width) {
    return [=](Scenery& scenery) {
        const float length = width * storeys.size();
        constexpr Color colors[] = {plaster, ochre, whitewash, plaster, clay};
        for (std::size_t i = 0; i < storeys.size(); ++i) {
            // The 0.1 taken off the width keeps the side walls of neighbours from sharing a plane,
            // and the varied depth sets their fronts unevenly.
            const Vec3 size{width - 0.1f, storeys[i] * storey, depth + scenery.chance().real(-0.6f, 0.6f)};
            scenery.put(house(size, scenery.any_of(colors)), {width * (i + 0.5f) - length / 2, 0, 0});
        }
    };
}

// The height is that of the slab's middle: at 6, the underside is at 5.4 and the road deck at 6.6.
// The edge beams hang another 0.4 below the underside.
Prop road_bridge(float span, float height) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        constexpr float width = 9, thickness = 1.2f;
        const float deck = height + thickness / 2;
        scenery.block({0, height, 0}, {span, thickness, width}, concrete, Surface::concrete);
        mesh.panel({0, deck + 0.03f, 0}, {span, width - 1.4f}, axis::up, rgb(0x4d4a47));
        mesh.mirrored([&] {
            mesh.box({0, height - thickness / 2 - 0.2f, width / 2 - 0.3f}, {span, 0.4f, 0.6f}, concrete.shaded(0.85f));
            mesh.box({0, deck + 0.5f, width / 2 - 0.2f}, {span, 1, 0.4f}, concrete.shaded(1.05f));
            mesh.box({0, deck + 1.02f, width / 2 - 0.2f}, {span, 0.06f, 0.5f}, concrete.shaded(0.8f));
        });
        // Piers in pairs, clear of the street.
        for (float x : {-span / 2 + 1.5f, -13.f, 13.f, span / 2 - 1.5f})
            for (float z : {-2.6f, 2.6f}) {
                const float top = height - thickness / 2;
                mesh.box({x, top / 2, z}, {1.1f, top, 1.1f}, concrete.shaded(0.93f));
                // Matches the box drawn just above, from the ground to the slab's underside, so a
                // change to one needs the same change to the other.
                scenery.solid({x, top / 2, z}, {1.1f, top, 1.1f}, Surface::concrete);
            }
        // The end is exclusive: a span of 40 gets posts at -12 and 4, but none at 20. They rise
        // from the top of the edge wall.
        for (float x = -span / 2 + 8; x < span / 2; x += 16) {
            mesh.cone({x, deck + 1, width / 2 - 0.2f}, {x, deck + 6, width / 2 - 0.2f}, 0.1f, 0.06f, rgb(0x8c9298), 5);
            mesh.beam({x, deck + 6, width / 2 - 0.2f}, {x, deck + 6.2f, width / 2 - 1.6f}, {0.08f, 0.08f},
                      rgb(0x8c9298));
        }
    };
}

}  // namespace desert
