// The jungle compound on a humid morning: a clearing by a river, walled in by a canopy of broad trees and ringed by
// green hills in the haze.

#include <cmath>

#include "content/places/jungle/jungle.h"
#include "content/places/markings.h"
#include "content/places/places.h"
#include "content/places/props.h"
#include "content/places/structures.h"
#include "platform/render/light.h"

namespace jungle {

namespace {

constexpr float world_reach = 600;
constexpr float forest_reach = 150;
constexpr float near_forest = 75;  ///< within it the trees are whole; beyond, only their crowns
constexpr float grove = 8;         ///< between the forest's trees
constexpr float river_width = 9;

void light(Daylight& day) {
    day.sun_direction = {-0.4f, -0.72f, 0.56f};
    day.sun = rgb(0xfff0d2);
    day.sky_light = rgb(0x9ec4c4);
    day.ground_light = rgb(0x8c9c68);
    day.zenith = rgb(0x4d8cc4);
    day.horizon = rgb(0xd6e2cf);
    day.fog_start = 45;
    day.fog_end = 330;
}

void ground(Scenery& scenery) {
    scenery.put(props::paving({2 * world_reach, 2 * world_reach}, 40, grass, Surface::dirt, 0.05f), {});
    Random& chance = scenery.chance();
    for (int i = 0; i < 60; ++i) {
        const Vec3 place{chance.real(-44, 44), 0, chance.real(-44, 44)};
        if (std::abs(place.x) < river_width) continue;
        const Color color = chance.chance(0.5f) ? mud.shaded(1.1f) : grass.shaded(chance.real(0.85f, 1.1f));
        scenery.put(props::stain(chance.real(1.5f, 4), color), place);
    }
    // The river runs on through the forest at both ends.
    scenery.put(river({river_width, 2 * forest_reach + 100}), {});
}

/// A tree for the distance: a crown on a stalk, with no collider.
Prop far_tree(float height, Color color) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        mesh.cylinder({0, 0, 0}, {0, height * 0.7f, 0}, 0.4f, bark, 4);
        mesh.ball({0, height * 0.75f, 0}, {height * 0.3f, height * 0.2f, height * 0.3f}, color, 5);
    };
}

void forest(Scenery& scenery) {
    Random& chance = scenery.chance();
    const Color crowns[] = {leaf, leaf_dark, leaf_light, leaf.shaded(0.9f)};
    for (float x = -forest_reach; x <= forest_reach; x += grove)
        for (float z = -forest_reach; z <= forest_reach; z += grove) {
            const Vec2 at{x + chance.real(-3, 3), z + chance.real(-3, 3)};
            const float edge = std::max(std::abs(at.x), std::abs(at.y));
            if (edge < Place::clear_reach + 5 || std::abs(at.x) < river_width / 2 + 3 || chance.chance(0.12f)) continue;
            if (scenery.is_kept_clear({at.x, 0, at.y})) continue;
            const float height = chance.real(13, 22);
            if (edge < near_forest) {
                scenery.put(chance.chance(0.25f) ? palm(height * 0.7f) : canopy_tree(height), {at.x, 0, at.y},
                            chance.real(0, 360));
                if (chance.chance(0.5f)) scenery.put(fern, {at.x + 2, 0, at.y + 1.5f});
            } else {
                scenery.put(far_tree(height, scenery.any_of(crowns)), {at.x, 0, at.y});
            }
        }
}

void skyline(Scenery& scenery) {
    Random& chance = scenery.chance();
    const auto at = [](float bearing, float distance, float height = 0) {
        return rotation_of({0, bearing, 0}) * Vec3{0, height, distance};
    };
    // Green shoulders nearer, and higher ridges behind them, softened by the haze.
    for (float bearing = 0; bearing < 360; bearing += 11) {
        const float height = chance.real(35, 70);
        scenery.put(props::hill(115, height, leaf_dark.shaded(1.05f), leaf, 0.5f), at(bearing, chance.real(220, 260)));
    }
    for (float bearing = 5; bearing < 365; bearing += 15) {
        const float height = chance.real(90, 150);
        scenery.put(props::hill(150, height, rgb(0x4a6e5a), rgb(0x6d8c76), 0.55f), at(bearing, chance.real(380, 430)));
        if (chance.chance(0.4f))
            scenery.put(props::cloud(chance.real(70, 120), rgb(0xf2f5f0)), at(bearing, 320, chance.real(90, 140)),
                        bearing);
    }
}

void surroundings(Scenery& scenery) {
    for (auto part : {ground, forest, skyline}) part(scenery);
}

}  // namespace

}  // namespace jungle

const Place& jungle_place() {
    static const Place place{
        .light = jungle::light,
        .surroundings = jungle::surroundings,
        .covers = {jungle::log_pile, props::sandbags, jungle::bamboo_fence, props::crate_row, props::drum_row},
    };
    return place;
}
