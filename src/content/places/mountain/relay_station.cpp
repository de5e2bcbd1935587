// The base's relay station: a fenced yard under a lattice mast, reached up a track from the vehicle park, with a
// steel gantry for the dishes on its left and a rock shelf on its right.

#include "content/places/markings.h"
#include "content/places/mountain/mountain.h"
#include "content/places/mountain/sites.h"
#include "content/places/props.h"
#include "content/places/site.h"
#include "content/places/structures.h"
#include "platform/render/light.h"

namespace mountain {

using namespace props;

namespace {

constexpr Color mast_red = rgb(0xb8452f);
constexpr Color mast_white = rgb(0xe9ecef);
constexpr Color dish_grey = rgb(0xcfd5da);
constexpr Color gantry_steel = rgb(0x56636e);
constexpr Color shelter_green = rgb(0x5b6f5a);
constexpr Color steel_grey = rgb(0x8a9096);

/// The station is seen late in the afternoon: a low, warm sun that throws long shadows over the snow and lights
/// the mast against a paler sky than the other sites'.
void late_afternoon(Daylight& day) {
    day.sun_direction = {-0.42f, -0.38f, 0.82f};
    day.sun = rgb(0xffd6a6);
    day.sky_light = rgb(0x9aa8cc);
    day.ground_light = rgb(0xd8c8c0);
    day.zenith = rgb(0x4c6aa6);
    day.horizon = rgb(0xf2d9c4);
    day.fog_start = 50;
    day.fog_end = 420;
}

/// A three-legged lattice mast `height` high, banded red and white, with a lamp on top. Only its legs stop shots.
Prop lattice_mast(float height) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        constexpr float foot = 1.5f, top = 0.4f, band = 4;
        const Vec3 legs[] = {{foot, 0, 0}, {-foot / 2, 0, foot * 0.87f}, {-foot / 2, 0, -foot * 0.87f}};
        const auto at = [&](int leg, float y) {
            const float spread = (foot + (top - foot) * y / height) / foot;
            return Vec3{legs[leg].x * spread, y, legs[leg].z * spread};
        };
        for (float y = 0; y < height; y += band)
            for (int leg = 0; leg < 3; ++leg) {
                const Color paint = static_cast<int>(y / band) % 2 ? mast_white : mast_red;
                mesh.beam(at(leg, y), at(leg, std::min(y + band, height)), {0.14f, 0.14f}, paint);
                mesh.beam(at(leg, y), at((leg + 1) % 3, y + band / 2), {0.06f, 0.06f}, paint.shaded(0.85f));
                mesh.beam(at((leg + 1) % 3, y + band / 2), at(leg, std::min(y + band, height)), {0.06f, 0.06f},
                          paint.shaded(0.85f));
            }
        for (int leg = 0; leg < 3; ++leg) scenery.solid(at(leg, 2) - Vec3{0, 1, 0}, {0.4f, 2, 0.4f}, Surface::metal);
        mesh.box({0, height + 0.3f, 0}, {0.5f, 0.6f, 0.5f}, mast_red);
        mesh.ball({0, height + 0.75f, 0}, {0.25f, 0.25f, 0.25f}, glowing(rgb(0xff5a3c)));
        // Two panels facing down the valley, and one towards the peaks.
        for (float y : {height * 0.62f, height * 0.8f}) mesh.box({0.2f, y, 0.55f}, {0.6f, 1.6f, 0.12f}, dish_grey);
        mesh.box({-0.5f, height * 0.7f, -0.4f}, {0.12f, 1.4f, 0.6f}, dish_grey);
    };
}

/// A dish about `size` across on a short post, tipped up towards the sky along +z.
Prop dish(float size) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        mesh.cylinder({0, 0, 0}, {0, size * 0.55f, 0}, 0.12f, gantry_steel);
        mesh.placed({0, size * 0.6f, 0}, {-35, 0, 0}, [&] {
            mesh.cone({0, 0, -0.05f}, {0, 0, size * 0.22f}, size * 0.12f, size / 2, dish_grey, 12);
            mesh.cylinder({0, 0, 0}, {0, 0, size * 0.45f}, 0.04f, gantry_steel, 4);
            mesh.ball({0, 0, size * 0.45f}, {0.1f, 0.1f, 0.14f}, gantry_steel);
        });
    };
}

/// The equipment shelter: a squat box with a flat snowed roof, vents and a lit door along +z.
Prop shelter(Vec3 size) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        scenery.block({0, size.y / 2, 0}, size, shelter_green, Surface::metal);
        mesh.box({0, size.y + 0.12f, 0}, {size.x + 0.3f, 0.24f, size.z + 0.3f}, snow);
        const float front = size.z / 2 + 0.02f;
        mesh.panel({-size.x / 4, 1.05f, front}, {1, 2.1f}, axis::forward, shelter_green.shaded(0.6f));
        mesh.panel({-size.x / 4, 2.3f, front}, {0.3f, 0.2f}, axis::forward, glowing(signal));
        for (float x : {size.x * 0.15f, size.x * 0.35f})
            mesh.panel({x, size.y * 0.65f, front}, {0.8f, 0.5f}, axis::forward, shelter_green.shaded(0.45f));
        for (float z : {-size.z / 4, size.z / 4})
            mesh.cylinder({size.x / 2, size.y * 0.7f, z}, {size.x / 2 + 0.35f, size.y * 0.7f, z}, 0.3f, gantry_steel,
                          8);
    };
}

/// A shelf of rock with a snowed top that people stand on, `size` across, high and deep.
Prop rock_shelf(Vec3 size) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        mesh.tapered_box({0, 0, 0}, {size.x + 1.2f, size.z + 1.2f}, {0, size.y - 0.2f, 0}, {size.x, size.z}, rock);
        mesh.box({0, size.y - 0.1f, 0}, {size.x + 0.1f, 0.2f, size.z + 0.1f}, snow);
        scenery.floor({0, size.y / 2, 0}, {size.x, size.y, size.z}, Surface::concrete);
    };
}

/// A tracked snow tractor with a cab and a blade, facing +z. It is solid, so it stops shots.
void snowcat(Scenery& scenery) {
    MeshBuilder& mesh = scenery.mesh();
    for (float x : {-1.1f, 1.1f}) {
        mesh.bevelled_box({x, 0.45f, 0}, {0.7f, 0.9f, 4}, 0.2f, rgb(0x2b2f33));
        for (float z : {-1.3f, 0.f, 1.3f})
            mesh.cylinder({x - 0.36f, 0.45f, z}, {x + 0.36f, 0.45f, z}, 0.3f, steel_grey, 8);
    }
    mesh.bevelled_box({0, 1.15f, -0.3f}, {2.2f, 0.7f, 3.2f}, 0.1f, signal);
    mesh.bevelled_box({0, 1.95f, 0.3f}, {1.9f, 1, 1.6f}, 0.1f, signal.shaded(0.9f));
    mesh.panel({0, 2.05f, 1.11f}, {1.6f, 0.6f}, axis::forward, rgb(0x36495a));
    mesh.box({0, 0.55f, 2.4f}, {2.8f, 0.8f, 0.15f}, steel_grey.shaded(0.8f));
    mesh.box({0, 2.5f, 0.3f}, {2, 0.1f, 1.7f}, snow);
    scenery.solid({0, 1.1f, 0}, {2.4f, 2.2f, 4}, Surface::metal);
}

}  // namespace

void dress_relay_station(Site& site) {
    site.surroundings({4, 30});
    site.restyle({}, late_afternoon);
    // The track climbs from the vehicle park, swings right round the snowcat shed and back to the yard gate.
    site.put(road({6, 22}), {-0.5f, 8});
    site.put(road({6, 14}), {3.5f, 23, 28});
    site.put(road({6, 12}), {6.5f, 33});
    site.put(road({6, 14}), {4, 43, -22});
    // The shed stands across the old line of the track, and hides the yard from the foot of it.
    site.put(hut({8, 3.4f, 6}, hangar_grey.shaded(0.8f)), {-1, 31, 180});
    site.put(snowcat, {-6.5f, 27, 200});
    site.put(patch({14, 16}, snow_shade), {1, 55});
    site.put(line(14, signal, 0.12f), {{1, 47.5f}});

    // The yard: its fence on three sides, the mast at the back, the shelter and its fuel on the right.
    site.put(fence(22), {1, 64});
    site.put(fence(18), {{-10, 55, 90}, {12, 55, 90}});
    site.put(lattice_mast(24), {-4, 60});
    site.put(shelter({7, 3, 4.5f}), {7, 60});
    site.put(drum_row, {9.5f, 56, 90});
    site.put(generator, {-1, 61.5f, 0});
    site.put(floodlight_mast(8), {{-8.5f, 63, 160}, {10.5f, 48, -150}});

    // The left flank: the dish gantry, reached by stairs that come down towards the track.
    site.put(deck({8, 4, 4.5f}, gantry_steel), {-11, 47});
    site.put(stairs({2, 4, 7.5f}, gantry_steel), {-8, 37.25f, 0, 0});
    site.put(railing(8, signal), {-11, 49.2f});
    site.put(dish(2.6f), {{-13, 48.5f, 200}, {-9.6f, 48.6f, 160}});
    site.put(hangar({12, 7, 14}), {-22, 24, 90});
    site.put(lorry(rgb(0x50606a), rgb(0x5d6b4f)), {-9, 12, 5});
    site.put(pine(9), {{-14, 40}, {-16, 58}, {-12, -3}});

    // The right flank: the rock shelf over the bend, and the crews' hut under it.
    site.put(rock_shelf({7, 2.2f, 8}), {13, 34});
    site.put(ramp({2.6f, 2.2f, 6.5f}, rock), {23, 35, -90});  // the way up, out of sight behind it
    site.put(hut({7, 3, 5}, hut_red), {16, 19, -90});
    site.put(watchtower(5.5f), {13, 5, -90});
    site.put(boulder, {{9, 40, 30}, {17, 44, 80}});
    site.put(pine(11), {{19, 30}, {18, 50}, {9, -5}});

    // The vehicle park behind the start.
    site.put(hut({9, 3.2f, 6}, hangar_grey.shaded(0.8f)), {-2, -13});
    site.put(crate_pile, {{-7, -2, 30}, {10.5f, 21, -20}});
    site.put(tyre_stack, {6, -4});
    site.put(pallet_stack, {{-7, 30, 10}});
    site.put(lamp_post, {{4.5f, 3, -90}, {-5, 33, 90}});
    site.walkable({-17, -2});
    site.walkable({17, 66});
}

}  // namespace mountain
