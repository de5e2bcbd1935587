// What grows and lies about the base: pines, drifts and rocks.

#include "content/places/mountain/mountain.h"

namespace mountain {

Prop pine(float height) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        const float trunk = height * 0.18f, width = height * 0.3f;
        // The extra 0.3 runs the trunk up into the lowest boughs so that no gap shows.
        mesh.cylinder({0, 0, 0}, {0, trunk + 0.3f, 0}, 0.18f, bark, 6);
        // Tiers of boughs, each with snow on its upper slope.
        constexpr int tiers = 4;
        for (int i = 0; i < tiers; ++i) {
            const float share = static_cast<float>(i) / tiers;
            // Tiers start a fifth of the crown apart but are 0.42 of it tall, so they overlap. For
            // a height of 10 the bottoms are 1.8, 3.44, 5.08 and 6.72, and the top tip reaches
            // 10.16.
            const float bottom = trunk + (height - trunk) * share * 0.8f;
            const float top = bottom + (height - trunk) * 0.42f;
            const float radius = width * (1 - share * 0.7f);
            mesh.cone({0, bottom, 0}, {0, top, 0}, radius, 0.05f, pine_green.shaded(1 - 0.05f * i), 7);
            // Starting 0.55 of the way up, where the bough has narrowed to about 0.45 of its
            // radius, 0.48 keeps the snow just outside it.
            mesh.cone({0, bottom + (top - bottom) * 0.55f, 0}, {0, top + 0.02f, 0}, radius * 0.48f, 0.04f, snow, 7);
        }
        // Runs from the ground to trunk + 2, 3.8 for a pine of 10; the boughs beyond have no
        // collider.
        scenery.solid({0, trunk / 2 + 1, 0}, {0.4f, trunk + 2, 0.4f}, Surface::wood);
    };
}

void snow_bank(Scenery& scenery) {
    MeshBuilder& mesh = scenery.mesh();
    mesh.box({0, 0.5f, -0.4f}, {2.6f, 1.0f, 0.12f}, timber);
    mesh.box({0, 1.0f, -0.4f}, {2.7f, 0.1f, 0.16f}, timber.shaded(0.8f));
    // The outline is in (z, y): it starts flush with the board's front at -0.34, crests at 1.12
    // and slopes to the ground at 0.5.
    mesh.extrude_x({{-0.34f, 0}, {-0.34f, 1.0f}, {-0.2f, 1.12f}, {0.1f, 0.9f}, {0.5f, 0}}, -1.35f, 1.35f, snow);
    scenery.solid({0, 0.55f, 0}, {2.7f, 1.1f, 1}, Surface::dirt);
}

void boulder(Scenery& scenery) {
    MeshBuilder& mesh = scenery.mesh();
    // Reaches 0.2 below the ground, so the rounded underside does not show.
    mesh.ball({0, 0.45f, 0}, {1.3f, 0.65f, 0.5f}, rock, 7);
    mesh.ball({0.35f, 0.7f, 0.05f}, {0.8f, 0.45f, 0.4f}, rock.shaded(0.9f), 7);
    mesh.ball({0.1f, 1.0f, 0}, {0.9f, 0.14f, 0.38f}, snow, 7);
    scenery.solid({0, 0.55f, 0}, {2.5f, 1.1f, 0.9f}, Surface::concrete);
}

}  // namespace mountain
