// The mountain base on a winter morning: a snowfield ringed by pines under a wall of white peaks.

#include <cmath>

#include "content/places/markings.h"
#include "content/places/mountain/mountain.h"
#include "content/places/places.h"
#include "content/places/props.h"
#include "content/places/structures.h"
#include "platform/render/light.h"

namespace mountain {

namespace {

// Half the width of the snow slab. The farthest peaks are centred at most 430 out, so the ground
// runs on past them.
constexpr float world_reach = 600;
constexpr float forest_reach = 140;
constexpr float grove = 9;  ///< between the forest's pines

void light(Daylight& day) {
    day.sun_direction = {-0.35f, -0.6f, 0.72f};
    day.sun = rgb(0xe4ecff);
    day.sky_light = rgb(0xa8bcd8);
    day.ground_light = rgb(0xc8d4e2);
    day.zenith = rgb(0x5d83b8);
    day.horizon = rgb(0xdfe7f0);
    day.fog_start = 50;
    day.fog_end = 420;
}

void ground(Scenery& scenery) {
    scenery.put(props::paving({2 * world_reach, 2 * world_reach}, 40, snow, Surface::dirt, 0.03f), {});
    for (int i = 0; i < 50; ++i) {
        Random& chance = scenery.chance();
        const Vec3 place{chance.real(-44, 44), 0, chance.real(-44, 44)};
        scenery.put(props::stain(chance.real(1, 3), snow_shade.shaded(chance.real(1, 1.06f))), place);
    }
    // The base's road runs on through the forest at both ends.
    constexpr float road = 300;
    // Each stretch is 300 long and centred 195 out, so it runs from 45, the edge of the clear
    // square, to 345.
    for (float side : {-1.f, 1.f}) scenery.put(props::road({8, road}), {0, 0, side * (Place::clear_reach + road / 2)});
}

/// A pine for the distance: two cones and no collider.
Prop far_pine(float height) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        mesh.cone({0, 0, 0}, {0, height, 0}, height * 0.28f, 0.1f, pine_green, 5);
        mesh.cone({0, height * 0.55f, 0}, {0, height + 0.05f, 0}, height * 0.13f, 0.05f, snow, 5);
    };
}

void forest(Scenery& scenery) {
    Random& chance = scenery.chance();
    for (float x = -forest_reach; x <= forest_reach; x += grove)
        for (float z = -forest_reach; z <= forest_reach; z += grove) {
            // A shift of up to 3 breaks up the rows, yet neighbours on the grid of 9 stay at least
            // 3 apart. The y of this Vec2 holds world z.
            const Vec2 at{x + chance.real(-3, 3), z + chance.real(-3, 3)};
            const float edge = std::max(std::abs(at.x), std::abs(at.y));
            // The larger coordinate measures the distance because the clear area is a square.
            // Trees start at 51, leave a lane 14 wide along z for the road, and miss about one
            // spot in five.
            if (edge < Place::clear_reach + 6 || std::abs(at.x) < 7 || chance.chance(0.2f)) continue;
            if (scenery.is_kept_clear({at.x, 0, at.y})) continue;
            const float height = chance.real(7, 13);
            if (edge < 70)
                scenery.put(pine(height), {at.x, 0, at.y}, chance.real(0, 360));
            else
                scenery.put(far_pine(height), {at.x, 0, at.y});
        }
    // The perimeter fence, just inside the trees.
    constexpr float fence_at = Place::clear_reach + 3;
    for (float side : {-1.f, 1.f}) {
        scenery.put(props::fence(2 * fence_at), {side * fence_at, 0, 0}, 90);
        // Centres at 28 and a length of 40 make each piece span 8 to 48, which leaves a gap 16
        // wide for the road.
        for (float x : {-fence_at / 2 - 4, fence_at / 2 + 4})
            scenery.put(props::fence(fence_at - 8), {x, 0, side * fence_at});
    }
}

void skyline(Scenery& scenery) {
    Random& chance = scenery.chance();
    const auto at = [](float bearing, float distance, float height = 0) {
        return rotation_of({0, bearing, 0}) * Vec3{0, height, distance};
    };
    // Two ranges: grey shoulders nearer, and high white peaks behind them.
    for (float bearing = 0; bearing < 360; bearing += 12) {
        // Drawn in a statement of its own, so it comes before the distance: draws among the
        // arguments of one call have no fixed order.
        const float height = chance.real(40, 80);
        scenery.put(props::hill(120, height, rock.shaded(1.1f), snow, 0.45f), at(bearing, chance.real(220, 260)));
    }
    // Steps of 16 don't divide the circle evenly: the last of the 23 peaks stands at 358, only 8
    // short of the first.
    for (float bearing = 6; bearing < 366; bearing += 16) {
        const float height = chance.real(120, 190);
        scenery.put(props::hill(150, height, rock.shaded(0.95f), snow, 0.35f), at(bearing, chance.real(380, 430)));
        // At 330 the cloud hangs between the two ranges, which end at 260 and begin at 380.
        if (chance.chance(0.3f))
            scenery.put(props::cloud(chance.real(80, 130), rgb(0xf4f7fb)), at(bearing, 330, chance.real(130, 170)),
                        bearing);
    }
}

void surroundings(Scenery& scenery) {
    for (auto part : {ground, forest, skyline}) part(scenery);
}

}  // namespace

}  // namespace mountain

const Place& mountain_place() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const Place place{
        .light = mountain::light,
        .surroundings = mountain::surroundings,
        .covers = {mountain::snow_bank, props::sandbags, mountain::boulder, props::crate_row},
    };
    return place;
}
