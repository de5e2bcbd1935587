// The city rooftops at dusk: one broad roof high over the streets, lower roofs round it and towers on every side.

#include <cmath>

#include "content/places/city/city.h"
#include "content/places/markings.h"
#include "content/places/places.h"
#include "content/places/props.h"
#include "content/places/site.h"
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

void roof(Scenery& scenery, const Evening& evening) {
    MeshBuilder& mesh = scenery.mesh();
    // The building under the roof, down to the street. Its top would lie hidden under the paving, yet be drawn in
    // full each frame, so it is walls only.
    const auto storey_at = [](float y) {
        return MeshBuilder::Ring{{-roof_half.x, y, -roof_half.y},
                                 {roof_half.x, y, -roof_half.y},
                                 {roof_half.x, y, roof_half.y},
                                 {-roof_half.x, y, roof_half.y}};
    };
    mesh.loft({storey_at(-street_depth - 0.05f), storey_at(-0.05f)}, evening.walls.shaded(0.9f), false);
    scenery.put(props::paving({roof_half.x * 2, roof_half.y * 2}, evening.slab, evening.roof, Surface::concrete, 0.05f,
                              evening.joint),
                {});
    Random& chance = scenery.chance();
    for (int i = 0; i < 30; ++i) {
        const Vec3 place{chance.real(-roof_half.x + 3, roof_half.x - 3), 0,
                         chance.real(-roof_half.y + 3, roof_half.y - 3)};
        scenery.put(props::stain(chance.real(0.8f, 2.4f), evening.roof.shaded(chance.real(0.8f, 0.92f))), place,
                    chance.real(0, 180));
    }
    // Its edge wall all round.
    for (float side : {-1.f, 1.f}) {
        scenery.put(parapet(roof_half.x * 2 + 0.4f, parapet_height, evening.walls), {0, 0, side * roof_half.y});
        scenery.put(parapet(roof_half.y * 2, parapet_height, evening.walls), {side * roof_half.x, 0, 0}, 90);
    }
}

void street(Scenery& scenery) {
    scenery.put(props::paving({2 * world_reach, 2 * world_reach}, 60, asphalt, Surface::concrete, 0.03f),
                {0, -street_depth, 0});
}

/// Whether a block of the grid would stand on our roof or too close to its edge.
bool keeps_clear(Vec2 at) { return std::abs(at.x) < roof_half.x + 14 && std::abs(at.y) < roof_half.y + 14; }

Color facade(Random& chance, const Evening& evening) {
    return evening.facades[chance.integer(0, static_cast<int>(evening.facades.size()))];
}

void neighbours(Scenery& scenery, const Evening& evening, Random& chance) {
    for (float x = -neighbours_reach; x <= neighbours_reach; x += block)
        for (float z = -neighbours_reach; z <= neighbours_reach; z += block) {
            const Vec2 at{x + chance.real(-2, 2), z + chance.real(-2, 2)};
            if (keeps_clear(at)) continue;
            const float edge = std::max(std::abs(at.x), std::abs(at.y));
            const Vec3 size{chance.real(16, 21), 0, chance.real(16, 21)};
            const Color walls = facade(chance, evening);
            const Vec3 viewer{-at.x, 0, -at.y};
            if (edge < 75) {
                // Near roofs are mostly lower than ours, so that the eye runs over them to the towers.
                const Color sign = chance.chance(evening.sign_share) ? evening.sign : rgb(0, 0);
                scenery.put(neighbour(size, chance.real(evening.near_tops.x, evening.near_tops.y), walls, viewer,
                                      evening.lit, sign),
                            {at.x, 0, at.y});
            } else {
                const float height = chance.real(evening.tower_heights.x, evening.tower_heights.y);
                scenery.put(tower({size.x, height, size.z}, walls, viewer, evening.lit), {at.x, 0, at.y});
            }
        }
}

void skyline(Scenery& scenery, const Evening& evening, Random& chance) {
    Windows far = evening.lit;
    far.share *= 0.7f;
    for (float bearing = 0; bearing < 360; bearing += 8) {
        const float distance = chance.real(190, 260);
        const Vec3 at = rotation_of({0, bearing + chance.real(-3, 3), 0}) * Vec3{0, 0, distance};
        const Vec3 size{chance.real(20, 32), chance.real(evening.skyline_heights.x, evening.skyline_heights.y),
                        chance.real(20, 32)};
        scenery.put(tower(size, facade(chance, evening).shaded(0.8f), -at, far), at);
    }
    // The haze of the far towers takes the colour of the sky low down.
    far.share *= 0.5f;
    const Color haze = blend(rgb(0x4a4e63), evening.zenith, 0.35f);
    for (float bearing = 4; bearing < 364; bearing += 11) {
        const Vec3 at = rotation_of({0, bearing, 0}) * Vec3{0, 0, chance.real(330, 400)};
        const Vec3 size{chance.real(30, 45),
                        chance.real(2 * evening.skyline_heights.x, 1.5f * evening.skyline_heights.y),
                        chance.real(30, 45)};
        scenery.put(tower(size, haze, -at, far), at);
    }
}

}  // namespace

Prop surroundings(const Evening& evening) {
    return [&evening](Scenery& scenery) {
        Random chance{evening.seed};
        roof(scenery, evening);
        street(scenery);
        neighbours(scenery, evening, chance);
        skyline(scenery, evening, chance);
    };
}

void light(const Evening& evening, Daylight& day) {
    day.sun_direction = evening.sun_direction;
    day.sun = evening.sun;
    day.sky_light = evening.sky_light;
    day.ground_light = evening.ground_light;
    day.zenith = evening.zenith;
    day.horizon = evening.horizon;
    day.fog_start = evening.fog_start;
    day.fog_end = evening.fog_end;
}

void restyle(Site& site, const Evening& evening) {
    site.restyle(surroundings(evening), [&evening](Daylight& day) { light(evening, day); });
}

}  // namespace city

const Place& city_place() {
    static const Place place{
        .light = [](Daylight& day) { city::light(city::common_evening, day); },
        .surroundings = city::surroundings(city::common_evening),
        .covers = {city::air_conditioner, props::sandbags, city::brick_rim, city::duct_run},
    };
    return place;
}
