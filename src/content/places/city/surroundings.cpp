// The city rooftops at dusk: one broad roof high over the streets, lower roofs round it and towers on every side.

#include <cmath>

#include "content/places/city/city.h"
#include "content/places/markings.h"
#include "content/places/places.h"
#include "content/places/props.h"
#include "platform/render/light.h"

namespace city {

namespace {

constexpr float world_reach = 600;
/// The roof that missions are played on, round the middle of the surroundings.
constexpr Vec2 roof_half{30, 52};
constexpr float parapet_height = 1;
constexpr float block = 26;  ///< of the street grid round the roof
constexpr float neighbours_reach = 130;
constexpr Color asphalt = rgb(0x2c2e33);
constexpr Color facades[] = {rgb(0x8c4c3c), rgb(0x9a8a78), rgb(0x6d7077), rgb(0xb3a08a), rgb(0x5a5f6e), rgb(0x7a6658)};

void light(Daylight& day) {
    // A low sun behind the course, so that it lights the soldiers' faces.
    day.sun_direction = {-0.5f, -0.3f, 0.81f};
    day.sun = rgb(0xffb27a);
    day.sky_light = rgb(0x7b7fb4);
    day.ground_light = rgb(0x5e4e5c);
    day.zenith = rgb(0x263563);
    day.horizon = rgb(0xe59a78);
    day.fog_start = 90;
    day.fog_end = 640;
}

void roof(Scenery& scenery) {
    MeshBuilder& mesh = scenery.mesh();
    // The building under the roof, down to the street. Its top would lie hidden under the paving, yet be drawn in
    // full each frame, so it is walls only.
    const auto storey_at = [](float y) {
        return MeshBuilder::Ring{{-roof_half.x, y, -roof_half.y},
                                 {roof_half.x, y, -roof_half.y},
                                 {roof_half.x, y, roof_half.y},
                                 {-roof_half.x, y, roof_half.y}};
    };
    mesh.loft({storey_at(-street_depth - 0.05f), storey_at(-0.05f)}, brick.shaded(0.9f), false);
    scenery.put(props::paving({roof_half.x * 2, roof_half.y * 2}, 6, tar, Surface::concrete, 0.05f, 0.05f), {});
    Random& chance = scenery.chance();
    for (int i = 0; i < 30; ++i) {
        const Vec3 place{chance.real(-roof_half.x + 3, roof_half.x - 3), 0,
                         chance.real(-roof_half.y + 3, roof_half.y - 3)};
        scenery.put(props::stain(chance.real(0.8f, 2.4f), gravel.shaded(chance.real(0.85f, 1.05f))), place,
                    chance.real(0, 180));
    }
    // Its edge wall all round.
    for (float side : {-1.f, 1.f}) {
        scenery.put(parapet(roof_half.x * 2 + 0.4f, parapet_height), {0, 0, side * roof_half.y});
        scenery.put(parapet(roof_half.y * 2, parapet_height), {side * roof_half.x, 0, 0}, 90);
    }
}

void street(Scenery& scenery) {
    scenery.put(props::paving({2 * world_reach, 2 * world_reach}, 60, asphalt, Surface::concrete, 0.03f),
                {0, -street_depth, 0});
}

/// Whether a block of the grid would stand on our roof or too close to its edge.
bool keeps_clear(Vec2 at) { return std::abs(at.x) < roof_half.x + 14 && std::abs(at.y) < roof_half.y + 14; }

void neighbours(Scenery& scenery) {
    Random& chance = scenery.chance();
    for (float x = -neighbours_reach; x <= neighbours_reach; x += block)
        for (float z = -neighbours_reach; z <= neighbours_reach; z += block) {
            const Vec2 at{x + chance.real(-2, 2), z + chance.real(-2, 2)};
            if (keeps_clear(at)) continue;
            const float edge = std::max(std::abs(at.x), std::abs(at.y));
            const Vec3 size{chance.real(16, 21), 0, chance.real(16, 21)};
            const Color walls = scenery.any_of(facades);
            const Vec3 viewer{-at.x, 0, -at.y};
            if (edge < 75) {
                // Near roofs are mostly lower than ours, so that the eye runs over them to the towers.
                scenery.put(neighbour(size, chance.real(-14, 4), walls, viewer), {at.x, 0, at.y});
            } else {
                scenery.put(tower({size.x, chance.real(12, 45), size.z}, walls, viewer, 0.22f), {at.x, 0, at.y});
            }
        }
}

void skyline(Scenery& scenery) {
    Random& chance = scenery.chance();
    for (float bearing = 0; bearing < 360; bearing += 8) {
        const float distance = chance.real(190, 260);
        const Vec3 at = rotation_of({0, bearing + chance.real(-3, 3), 0}) * Vec3{0, 0, distance};
        const Vec3 size{chance.real(20, 32), chance.real(45, 130), chance.real(20, 32)};
        scenery.put(tower(size, scenery.any_of(facades).shaded(0.8f), -at, 0.16f), at);
    }
    for (float bearing = 4; bearing < 364; bearing += 11) {
        const Vec3 at = rotation_of({0, bearing, 0}) * Vec3{0, 0, chance.real(330, 400)};
        const Vec3 size{chance.real(30, 45), chance.real(90, 200), chance.real(30, 45)};
        scenery.put(tower(size, rgb(0x4a4e63), -at, 0.08f), at);
    }
}

void surroundings(Scenery& scenery) {
    for (auto part : {roof, street, neighbours, skyline}) part(scenery);
}

}  // namespace

}  // namespace city

const Place& city_place() {
    static const Place place{
        .light = city::light,
        .surroundings = city::surroundings,
        .covers = {city::air_conditioner, props::sandbags, city::brick_rim, city::duct_run},
    };
    return place;
}
