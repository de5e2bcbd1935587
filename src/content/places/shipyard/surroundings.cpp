// The shipyard in the morning: a quay with the sea along +x, sheds on the land side and stacks at either end.

#include <cmath>

#include "content/places/markings.h"
#include "content/places/places.h"
#include "content/places/props.h"
#include "content/places/shipyard/shipyard.h"
#include "content/places/structures.h"
#include "platform/render/light.h"

namespace shipyard {

namespace {

constexpr float quay_edge = 46;
constexpr float water_level = -2.2f;
constexpr float yard_reach = 64;  ///< of the jointed slabs
constexpr float world_reach = 600;

// The direction is the way the light travels, down and towards the sea. The fog ends at 460, short
// of the ground's reach of 600, so the outer edge of the world does not show.
void light(Daylight& day) {
    day.sun_direction = {0.56f, -0.6f, 0.57f};
    day.sun = rgb(0xffe6c2);
    day.sky_light = rgb(0x8a9dbb);
    day.ground_light = rgb(0x6f675d);
    day.zenith = rgb(0x4b8fd4);
    day.horizon = rgb(0xdbe6ea);
    day.fog_start = 45;
    day.fog_end = 460;
}

void ground(Scenery& scenery) {
    // The corners are given as x and z. Paving is placed by its middle, hence the change to a
    // centre and a size.
    const auto pave = [&](Vec2 low, Vec2 high, float slab, float joint) {
        const Vec2 centre = (low + high) * 0.5f;
        scenery.put(props::paving(high - low, slab, concrete, Surface::concrete, 0.035f, joint),
                    {centre.x, 0, centre.y});
    };
    // The four rectangles share edges but do not overlap, as surfaces at the same height would
    // flicker. Together they cover the land from -600 to the quay's edge; only the yard has fine
    // slabs with joints, and the rest is coarse to save triangles.
    pave({-yard_reach, -yard_reach}, {quay_edge, yard_reach}, 7, 0.07f);
    pave({-world_reach, -world_reach}, {-yard_reach, world_reach}, 200, 0);
    pave({-yard_reach, yard_reach}, {quay_edge, world_reach}, 100, 0);
    pave({-yard_reach, -world_reach}, {quay_edge, -yard_reach}, 100, 0);
    for (int i = 0; i < 46; ++i) {
        Random& chance = scenery.chance();
        // The ranges keep a stain of up to 1.9 on the jointed slabs and short of the quay's edge
        // at 46.
        const Vec3 place{chance.real(-44, 42), 0, chance.real(-50, 50)};
        scenery.put(props::stain(chance.real(0.5f, 1.9f), concrete.shaded(chance.real(0.8f, 0.92f))), place,
                    chance.real(0, 180));
    }
    scenery.put(props::road({8, 260}), {-50, 0, 0});
}

void sea(Scenery& scenery) {
    MeshBuilder& mesh = scenery.mesh();
    const Color deep = rgb(0x2f7896);
    mesh.panel({(quay_edge + world_reach) / 2, water_level, 0}, {world_reach - quay_edge, 2 * world_reach}, axis::up,
               Paint(deep, 0.5f));
    for (int i = 0; i < 320; ++i) {
        Random& chance = scenery.chance();
        // The product of two draws crowds the glints near the quay: on average it is 0.25, so 49.5
        // out, while the farthest lie 192 out. Length grows with distance so that far ones can
        // still be seen.
        const float out = 2 + 190 * chance.real() * chance.real(), length = chance.real(1, 3) + out * 0.05f;
        // Lifted by 0.08 so that the glints do not coincide with the water's surface.
        const Vec3 at{quay_edge + out, water_level + 0.08f, chance.real(-150, 150)};
        const Vec3 along{0, 0, length}, across{length * 0.14f, 0, 0};
        mesh.face_towards(axis::up, {at - along, at - across, at + along, at + across},
                          Paint(blend(deep, rgb(0xcfe8ee), chance.real(0.08f, 0.4f)), 0.5f));
    }
}

void quay(Scenery& scenery) {
    MeshBuilder& mesh = scenery.mesh();
    // The wall hangs from 0 down to the water. The level is negative, so its sign is turned to get
    // a height of 2.2.
    mesh.panel({quay_edge, water_level / 2, 0}, {2 * world_reach, -water_level}, axis::right, concrete.shaded(0.7f));
    // The step is odd, so z alternates between even and odd and the colours with it. A negative
    // odd z leaves a remainder of -1, which still counts as true: -90 is navy and -87 yellow.
    for (float z = -90; z < 90; z += 3)
        mesh.box({quay_edge - 0.25f, 0.1f, z}, {0.5f, 0.2f, 3}, std::lround(z) % 2 ? yellow : navy);
    for (float z = -60; z <= 60; z += 12) scenery.put(bollard, {quay_edge - 1.2f, 0, z});
    // Ships have their waterline at 0 and are put at the water's level. With a half beam of 11, 13
    // out leaves 2 between hull and quay.
    scenery.put(freighter, {quay_edge + 13, water_level, 62});
    scenery.put(tug, {quay_edge + 14, water_level, -26}, 25);
    scenery.put(freighter, {260, water_level, -90}, 205);
    scenery.put(quay_crane(red), {quay_edge - 9, 0, 58});
    scenery.put(quay_crane(red), {quay_edge - 9, 0, 96});
    scenery.put(quay_crane(blue), {quay_edge - 9, 0, -72});
}

void yard(Scenery& scenery) {
    // Turned by 90, a shed has its length along the road. The half depth of 11 brings its front to
    // x = -57, clear of the road's edge at -54.
    scenery.put(props::warehouse({44, 10, 22}, rgb(0xc9cdc9), blue), {-68, 0, -30}, 90);
    scenery.put(props::warehouse({39, 13, 26}, rgb(0xa9654c), grey), {-70, 0, 20}, 90);
    scenery.put(props::office({22, 16, 14}, white, rgb(0x41607a)), {-66, 0, 58}, 90);
    scenery.put(props::warehouse({52, 17, 30}, rgb(0x7d9bb0), white), {-20, 0, 104});
    scenery.put(props::warehouse({46, 11, 22}, rgb(0xc9cdc9), red), {-18, 0, -82});
    // The stacks grow from 3 to 5 high away from the middle, so the rear row shows above the front
    // one. Seven stacks are 17.5 wide, which leaves gaps in the pitch of 24.
    for (float x : {-34.f, -10.f, 14.f}) {
        scenery.put(far_containers(7, 3), {x, 0, 58});
        scenery.put(far_containers(8, 5), {x, 0, 74});
        scenery.put(far_containers(7, 3), {x + 2, 0, -56});
    }
    scenery.put(far_containers(9, 5), {26, 0, 124});
    scenery.put(far_containers(9, 5), {26, 0, -100});
    for (Vec2 at : {Vec2{-74, 92}, {-98, 78}, {-100, -8}, {-78, -74}})
        scenery.put(props::storage_tank(10, 16, white, red), {at.x, 0, at.y});
    for (float z : {-48.f, 0.f, 48.f}) scenery.put(props::floodlight_mast(20), {-55, 0, z - 4}, 90);
}

void skyline(Scenery& scenery) {
    Random& chance = scenery.chance();
    // Bearing 0 is +z and 90 is +x, out to sea.
    const auto at = [](float bearing, float distance, float height = 0) {
        return rotation_of({0, bearing, 0}) * Vec3{0, height, distance};
    };
    // The town stands on the land side, from bearing 180 round to 360.
    for (float bearing = 176; bearing < 368; bearing += 4.5f) {
        const Vec3 size{chance.real(14, 26), chance.real(12, 42), chance.real(14, 24)};
        const Color color = blend(rgb(0x9fb0bf), rgb(0xd6c8b4), chance.real());
        scenery.put(
            [&](Scenery& tower) {
                tower.mesh().box({0, size.y / 2, 0}, size, color);
                // Bands run down from 3 below the roof and stop above 8. A tower 20 high gets them
                // at 17 and 11, and the lowest, 12 high, still gets one at 9.
                for (float y = size.y - 3; y > 8; y -= 6)
                    tower.mesh().box({0, y, 0}, {size.x + 0.4f, 1.6f, size.z + 0.4f}, color.shaded(0.78f));
            },
            at(bearing, chance.real(165, 215)));
    }
    for (float bearing = 0; bearing < 360; bearing += 18) {
        // Hills across the water are lower and farther off, which keeps the sea open. Both bounds
        // are exclusive, so with steps of 18 these are the bearings 36 to 144.
        const bool over_sea = bearing > 20 && bearing < 160;
        const float height = over_sea ? chance.real(18, 40) : chance.real(55, 95);
        scenery.put(props::hill(100, height, rgb(0x5f8468), rgb(0x7c9a70)), at(bearing, over_sea ? 400 : 335));
        if (chance.chance(0.6f))
            scenery.put(props::cloud(chance.real(60, 110), rgb(0xffffff)), at(bearing, 290, chance.real(85, 140)),
                        bearing);
    }
}

void surroundings(Scenery& scenery) {
    for (auto part : {ground, sea, quay, yard, skyline}) part(scenery);
}

}  // namespace

}  // namespace shipyard

const Place& shipyard_place() {
    // Built on the first call and kept until the program ends, so a Site can hold a reference to
    // it. Site::put_cover cycles through the covers, whose order therefore shows.
    static const Place place{
        .light = shipyard::light,
        .surroundings = shipyard::surroundings,
        .covers = {props::concrete_barrier, props::crate_row, shipyard::girders, props::sandbags, props::drum_row},
    };
    return place;
}
