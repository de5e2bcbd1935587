// The desert town at noon: blocks of flat-roofed houses, a road bridge across the end of the street, and bare hills.

#include <cmath>

#include "content/places/desert/desert.h"
#include "content/places/markings.h"
#include "content/places/places.h"
#include "content/places/props.h"
#include "content/places/structures.h"
#include "platform/render/light.h"

namespace desert {

namespace {

// Fills the world round the playing area, from the ground out to the hills. desert_place() hands
// out one Place, whose `surroundings` runs ground, bridge, town and skyline over the same Scenery.
// Much of the detail is drawn from scenery.chance(), so adding or dropping a draw changes what the
// later draws give. town() asks keeps_clear() to leave room for the street and the bridge, so the
// sizes in ground() and bridge() and the margins there have to change together.
constexpr float world_reach = 600;
constexpr float bridge_z = 54;  ///< beyond the clear square, across the end of the street
constexpr float bridge_height = 6;
constexpr float town_reach = 125;
constexpr float block = 15;  ///< of the town's grid

void light(Daylight& day) {
    // Points the way the light travels, hence the negative y; its length is about 0.997, so keep
    // it near 1 when turning it.
    day.sun_direction = {0.3f, -0.88f, 0.36f};
    day.sun = rgb(0xfff1d8);
    day.sky_light = rgb(0x9fb4c8);
    day.ground_light = rgb(0x9a8062);
    day.zenith = rgb(0x3d85cf);
    day.horizon = rgb(0xeadfc8);
    // Seen from the middle, the hills of skyline(), 330 to 380 out, stand within the fog's range,
    // while the ground's edge at 600 lies past its end.
    day.fog_start = 60;
    day.fog_end = 520;
}

void ground(Scenery& scenery) {
    scenery.put(props::paving({2 * world_reach, 2 * world_reach}, 40, sand, Surface::dirt, 0.05f), {});
    for (int i = 0; i < 60; ++i) {
        Random& chance = scenery.chance();
        const Vec3 place{chance.real(-44, 44), 0, chance.real(-44, 44)};
        scenery.put(props::stain(chance.real(0.8f, 2.6f), sand.shaded(chance.real(0.86f, 0.95f))), place,
                    chance.real(0, 180));
    }
    // The street runs on beyond the square at both ends.
    constexpr float street = 300;
    // Each stretch is centred half its length beyond clear_reach, so its inner end falls exactly
    // on clear_reach.
    for (float side : {-1.f, 1.f})
        scenery.put(props::road({8, street}), {0, 0, side * (Place::clear_reach + street / 2)});
}

/// An earth bank that carries the bridge's road down to the ground along x.
void bank(Scenery& scenery) {
    constexpr float length = 36;
    // The profile is a wedge in x and y, 6.6 high at x 0 and down to nothing at x 36, so the
    // origin is the end that goes against the bridge.
    scenery.mesh().extrude_z({{0, 0}, {0, bridge_height + 0.6f}, {length, 0}}, -5.5f, 5.5f, sand.shaded(0.92f));
    // The road surface runs parallel to the slope, 0.03 above it, so that the two don't flicker
    // through each other. It is 7.6 wide on a bank 11 wide, which leaves 1.7 of earth on either
    // side.
    scenery.mesh().face_towards(axis::up,
                                {{0, bridge_height + 0.63f, -3.8f},
                                 {0, bridge_height + 0.63f, 3.8f},
                                 {length, 0.03f, 3.8f},
                                 {length, 0.03f, -3.8f}},
                                rgb(0x4d4a47));
}

void bridge(Scenery& scenery) {
    constexpr float span = 84;
    scenery.put(road_bridge(span, bridge_height), {0, 0, bridge_z});
    // The banks start at x 42 and -42 and reach the ground at 78 and -78; the half turn makes the
    // second one fall towards -x.
    scenery.put(bank, {span / 2, 0, bridge_z});
    scenery.put(bank, {-span / 2, 0, bridge_z}, 180);
}

/// A house for the distance: few triangles and no collider.
Prop far_house(Vec3 size, Color walls) {
    // The sizes are captured by copy because the prop is built after this function has returned.
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        mesh.box({0, size.y / 2, 0}, size, walls);
        mesh.box({0, size.y + 0.3f, 0}, {size.x + 0.2f, 0.6f, size.z + 0.2f}, walls.shaded(0.9f));
        mesh.panel({0, 1.6f, size.z / 2 + 0.02f}, {1.2f, 2}, axis::forward, timber.shaded(0.6f));
    };
}

// Tests only the centre of a house, not its footprint, so the margins must allow for walls that
// reach up to 6.5 from it.
bool keeps_clear(Vec2 at) {
    const bool inside = std::abs(at.x) < Place::clear_reach + 4 && std::abs(at.y) < Place::clear_reach + 4;
    const bool on_bridge = std::abs(at.y - bridge_z) < 9 && std::abs(at.x) < 90;
    const bool on_street = std::abs(at.x) < 8;
    return inside || on_bridge || on_street;
}

void town(Scenery& scenery) {
    constexpr Color colors[] = {plaster, ochre, whitewash, clay, plaster, sand};
    Random& chance = scenery.chance();
    // Steps of 15 from -125 end at 115, as 130 is past the reach. The column at x -5 is shifted by
    // at most 1.5, so it stays within 8 of the middle and leaves the street open.
    for (float x = -town_reach; x <= town_reach; x += block)
        for (float z = -town_reach; z <= town_reach; z += block) {
            const Vec2 at{x + chance.real(-1.5f, 1.5f), z + chance.real(-1.5f, 1.5f)};
            // A skipped cell has used up two draws, for its place, and no more.
            if (keeps_clear(at) || scenery.is_kept_clear({at.x, 0, at.y})) continue;
            // Only houses within 58 get the full house(); those further out are far_house(), which
            // has no collider.
            const bool near = std::max(std::abs(at.x), std::abs(at.y)) < 58;
            const int storeys = chance.integer(1, near ? 4 : 5);
            const Vec3 size{chance.real(9, 13), storeys * 3.2f, chance.real(9, 13)};
            const Color color = scenery.any_of(colors);
            const float heading = 90.f * chance.integer(0, 4);
            if (near)
                scenery.put(house(size, color), {at.x, 0, at.y}, heading);
            else
                scenery.put(far_house(size, color), {at.x, 0, at.y}, heading);
            if (near && chance.chance(0.4f)) scenery.put(palm, {at.x + 7, 0, at.y + 7});
        }
    // A water tower and a mast stand out over the roofs.
    scenery.put(
        [](Scenery& tower) {
            MeshBuilder& mesh = tower.mesh();
            for (Vec2 leg : {Vec2{-2, -2}, {2, -2}, {-2, 2}, {2, 2}})
                mesh.beam({leg.x, 0, leg.y}, {leg.x * 0.6f, 16, leg.y * 0.6f}, {0.3f, 0.3f}, rgb(0x8c9298));
            mesh.cylinder({0, 16, 0}, {0, 21, 0}, 3.2f, whitewash, 12);
            mesh.cone({0, 21, 0}, {0, 22.5f, 0}, 3.3f, 0.3f, teal, 12);
        },
        {-62, 0, 92});
    scenery.put([](Scenery& mast) { mast.mesh().cone({}, {0, 38, 0}, 0.7f, 0.15f, rgb(0xc2c8cc), 4); }, {88, 0, -40});
}

void skyline(Scenery& scenery) {
    Random& chance = scenery.chance();
    const auto at = [](float bearing, float distance, float height = 0) {
        return rotation_of({0, bearing, 0}) * Vec3{0, height, distance};
    };
    // Steps of 7 degrees give 52 houses, the last at 357.
    for (float bearing = 0; bearing < 360; bearing += 7) {
        const Vec3 size{chance.real(12, 22), chance.real(4, 13), chance.real(12, 22)};
        scenery.put(far_house(size, blend(plaster, ochre, chance.real())), at(bearing, chance.real(150, 190)), bearing);
    }
    for (float bearing = 0; bearing < 360; bearing += 15) {
        const float height = chance.real(30, 75);
        scenery.put(props::hill(110, height, rgb(0xc79a6a), rgb(0xb4825a), 0.75f), at(bearing, chance.real(330, 380)));
        if (chance.chance(0.25f))
            scenery.put(props::cloud(chance.real(70, 120), rgb(0xffffff)), at(bearing, 300, chance.real(110, 150)),
                        bearing);
    }
}

void surroundings(Scenery& scenery) {
    // The list compiles only while the four functions share one signature.
    for (auto part : {ground, bridge, town, skyline}) part(scenery);
}

}  // namespace

}  // namespace desert

const Place& desert_place() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const Place place{
        .light = desert::light,
        .surroundings = desert::surroundings,
        .covers = {desert::mud_wall, props::sandbags, desert::grain_sacks, props::crate_row},
    };
    return place;
}
