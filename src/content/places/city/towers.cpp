// The city round the roof: neighbouring roofs in the middle distance and tower blocks with lit windows behind them.

#include <cmath>

#include "content/places/city/city.h"

namespace city {

namespace {

constexpr float storey = 3.4f;
constexpr float bay = 2.6f;  ///< from window to window

/// One face of a block: the outward way, the way across it and its width, seen from its own middle.
struct Face {
    Vec3 outward;
    Vec3 across;
    float width;
    float offset;  ///< from the block's middle to the face
};

/// The faces of a block of `size` that a viewer at `viewer` can see.
std::vector<Face> faces_seen(Vec3 size, Vec3 viewer) {
    const Face all[] = {{axis::forward, axis::right, size.x, size.z / 2},
                        {-axis::forward, -axis::right, size.x, size.z / 2},
                        {axis::right, -axis::forward, size.z, size.x / 2},
                        {-axis::right, axis::forward, size.z, size.x / 2}};
    std::vector<Face> seen;
    for (const Face& face : all)
        if (glm::dot(face.outward, Vec3{viewer.x, 0, viewer.z}) > face.offset) seen.push_back(face);
    return seen;
}

/// Storeys of dark glass from `bottom` to `top`, with runs of lit windows among them.
void windows(Scenery& scenery, const Face& face, float bottom, float top, Color walls, const Windows& lit,
             float share) {
    MeshBuilder& mesh = scenery.mesh();
    Random& chance = scenery.chance();
    const int columns = std::max(1, static_cast<int>((face.width - 1) / bay));
    const float band = columns * bay - 0.6f;
    const Color glass = blend(walls.shaded(0.35f), rgb(0x26324a), 0.5f);
    for (float y = bottom + storey * 0.55f; y < top - 1; y += storey) {
        const Vec3 centre = face.outward * (face.offset + 0.02f) + Vec3{0, y, 0};
        for (int column = 0; column < columns;) {
            if (!chance.chance(share)) {
                ++column;
                continue;
            }
            int run = 1;
            while (column + run < columns && chance.chance(0.45f)) ++run;
            const float middle = (column + run / 2.f - columns / 2.f) * bay;
            const Paint light = glowing(chance.chance(lit.warm_share) ? lit.warm : lit.cool);
            mesh.panel(centre + face.outward * 0.02f + face.across * middle, {run * bay - 0.7f, storey * 0.42f},
                       face.outward, light);
            column += run;
        }
        // After the lit windows in front of it, for the same reason as the walls come after the windows.
        mesh.panel(centre, {band, storey * 0.5f}, face.outward, glass);
    }
}

}  // namespace

Prop tower(Vec3 size, Color walls, Vec3 viewer, const Windows& lit) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        const float foot = -street_depth;
        // Windows before the walls that they lie on, so that the walls are not shaded where the windows hide them.
        for (const Face& face : faces_seen(size, viewer))
            windows(scenery, face, size.y - 30 * storey > -10 ? size.y - 30 * storey : -10, size.y, walls, lit,
                    lit.share);
        mesh.box({0, (foot + size.y) / 2, 0}, {size.x, size.y - foot, size.z}, walls);
        mesh.box({0, size.y + 0.5f, 0}, {size.x * 0.7f, 1, size.z * 0.7f}, walls.shaded(0.8f));
        if (size.y > 45 && scenery.chance().chance(0.5f)) {
            mesh.beam({0, size.y + 1, 0}, {0, size.y + 9, 0}, {0.3f, 0.3f}, steel);
            mesh.box({0, size.y + 9.2f, 0}, {0.5f, 0.5f, 0.5f}, glowing(beacon_red));
        }
    };
}

Prop neighbour(Vec3 size, float top, Color walls, Vec3 viewer, const Windows& lit, Color sign) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        const float foot = -street_depth;
        mesh.panel({0, top + 0.01f, 0}, {size.x - 0.4f, size.z - 0.4f}, axis::up, tar.shaded(1.1f));
        for (const Face& face : faces_seen(size, viewer))
            windows(scenery, face, top - 6 * storey, top - 0.6f, walls, lit, lit.share + 0.08f);
        mesh.box({0, (foot + top) / 2, 0}, {size.x, top - foot, size.z}, walls);
        for (const Face& face : faces_seen(size, viewer)) {
            // The edge wall along this face.
            mesh.box(face.outward * (face.offset - 0.15f) + Vec3{0, top + 0.45f, 0},
                     glm::abs(face.across) * face.width + glm::abs(face.outward) * 0.3f + Vec3{0, 0.9f, 0},
                     walls.shaded(0.85f));
        }
        // Something on every roof: a tank, a hut or a row of units.
        Random& chance = scenery.chance();
        const Vec3 spot{chance.real(-size.x / 4, size.x / 4), top, chance.real(-size.z / 4, size.z / 4)};
        switch (chance.integer(0, 3)) {
            case 0:
                for (Vec2 leg : {Vec2{-1, -1}, {1, -1}, {-1, 1}, {1, 1}})
                    mesh.beam(spot + Vec3{leg.x * 1.3f, 0, leg.y * 1.3f}, spot + Vec3{leg.x * 1.1f, 3, leg.y * 1.1f},
                              {0.16f, 0.16f}, dark_steel);
                mesh.cylinder(spot + Vec3{0, 3, 0}, spot + Vec3{0, 6, 0}, 1.5f, stave, 8);
                mesh.cone(spot + Vec3{0, 6, 0}, spot + Vec3{0, 7, 0}, 1.65f, 0.1f, stave.shaded(0.7f), 8);
                break;
            case 1:
                mesh.box(spot + Vec3{0, 1.3f, 0}, {3.5f, 2.6f, 3}, brick.shaded(0.9f));
                mesh.box(spot + Vec3{0, 2.1f, 1.52f}, {0.25f, 0.15f, 0.1f}, glowing(lamp_warm));
                break;
            default:
                for (float x : {-1.6f, 1.6f}) mesh.box(spot + Vec3{x, 0.55f, 0}, {2.4f, 1.1f, 1}, unit_white);
        }
        if (sign.a <= 0) return;
        // A sign on two legs at the edge that faces us, its letters a few bright strokes; the letters come before
        // the face that they lie on.
        const std::vector<Face> seen = faces_seen(size, viewer);
        if (seen.empty()) return;
        const Face& face = seen.front();
        const float width = std::min(face.width * 0.6f, 12.f), height = 2.6f;
        const Vec3 base = face.outward * (face.offset - 1.2f) + Vec3{0, top, 0};
        const Vec3 middle = base + Vec3{0, 1.4f + height / 2, 0};
        const int strokes = std::max(3, static_cast<int>(width / 1.7f));
        const Color letters = blend(sign, rgb(0xffffff), 0.45f);
        for (int i = 0; i < strokes; ++i) {
            const float at = (i + 0.5f - strokes / 2.f) * (width / strokes);
            mesh.panel(middle + face.outward * 0.14f + face.across * at, {width / strokes * 0.6f, height * 0.62f},
                       face.outward, glowing(letters));
        }
        mesh.panel(middle + face.outward * 0.12f, {width, height}, face.outward, glowing(sign.shaded(0.4f)));
        mesh.panel(middle + face.outward * 0.1f, {width + 0.4f, height + 0.4f}, face.outward, dark_steel);
        for (float side : {-0.4f, 0.4f}) {
            const Vec3 leg = base + face.across * (side * width);
            mesh.beam(leg, leg + Vec3{0, 1.4f + height, 0}, {0.18f, 0.18f}, dark_steel);
        }
    };
}

}  // namespace city
