// The radar post on the ridge: a trodden track up through the pines to a dish on a concrete apron.

#include <algorithm>

#include "content/places/markings.h"
#include "content/places/mountain/mountain.h"
#include "content/places/mountain/sites.h"
#include "content/places/props.h"
#include "content/places/site.h"
#include "content/places/structures.h"

namespace mountain {

namespace {

using namespace props;

constexpr Color trodden = rgb(0xd3dbe3);
constexpr Color concrete = rgb(0x9aa1a6);
constexpr Color dish_white = rgb(0xe3e7ea);
constexpr Color lattice = rgb(0x59626a);

/// A dish on a lattice mast, looking up and out along +z, with a cabin at its foot.
void radar_dish(Scenery& scenery) {
    MeshBuilder& mesh = scenery.mesh();
    for (float x : {-1.2f, 1.2f})
        for (float z : {-1.2f, 1.2f}) mesh.beam({x, 0, z}, {x * 0.35f, 7, z * 0.35f}, {0.16f, 0.16f}, lattice);
    for (float y : {1.8f, 3.6f, 5.4f}) {
        const float half = 1.2f - 0.85f * y / 7;
        mesh.box({0, y, 0}, {2 * half + 0.1f, 0.1f, 2 * half + 0.1f}, lattice.shaded(0.85f));
    }
    mesh.cylinder({0, 7, 0}, {0, 7.6f, 0}, 0.55f, lattice, 10);
    mesh.placed({0, 8.9f, 0.3f}, {-35, 0, 0}, [&] {
        mesh.lathe({0, 0, 0}, {{0.01f, -0.1f}, {1.6f, 0.05f}, {3.1f, 0.55f}, {3.2f, 0.75f}, {0.01f, 0.2f}}, dish_white,
                   18);
        mesh.beam({0, 0.2f, 0}, {0, 2.4f, 0}, {0.1f, 0.1f}, lattice);
        mesh.ball({0, 2.5f, 0}, {0.25f, 0.25f, 0.25f}, signal, 8);
    });
    scenery.block({0, 1.3f, -3}, {3.4f, 2.6f, 2.6f}, hangar_grey.shaded(0.9f), Surface::metal);
    mesh.box({0, 2.7f, -3}, {3.7f, 0.25f, 2.9f}, snow);
    scenery.solid({0, 3.5f, 0}, {2.6f, 7, 2.6f}, Surface::metal);
}

/// A thin aerial with guy wires and a red light on its top.
Prop aerial(float height) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        mesh.cylinder({0, 0, 0}, {0, height, 0}, 0.09f, lattice, 6);
        mesh.ball({0, height, 0}, {0.16f, 0.16f, 0.16f}, glowing(rgb(0xd8402e)), 6);
        for (Vec3 foot : {Vec3{2.4f, 0, 0}, Vec3{-1.2f, 0, 2.1f}, Vec3{-1.2f, 0, -2.1f}})
            mesh.beam(foot, {0, height * 0.7f, 0}, {0.03f, 0.03f}, lattice.shaded(1.3f));
        scenery.solid({0, height / 2, 0}, {0.3f, height, 0.3f}, Surface::metal);
    };
}

/// A few pines standing close, with rocks between them.
void copse(Scenery& scenery) {
    scenery.put(pine(9), {0, 0, 0}, 20);
    scenery.put(pine(7), {2.6f, 0, 1.8f}, 70);
    scenery.put(pine(11), {-1.4f, 0, 3.2f}, 140);
    scenery.put(boulder, {1.2f, 0, -1.6f}, 30);
}

/// A band of crags across the ridge, `length` along x and higher than a man: what lies beyond it is out of sight until
/// the track comes round its end.
Prop rock_band(float length) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        const int crags = std::max(1, static_cast<int>(length / 4.5f));
        const float width = length / static_cast<float>(crags);
        for (int i = 0; i < crags; ++i) {
            const float x = -length / 2 + width * (static_cast<float>(i) + 0.5f);
            const float height = 3.6f + scenery.chance().real(0, 1.6f);
            const float depth = 2.8f + scenery.chance().real(0, 0.8f);
            const float turn = scenery.chance().real(-8, 8);
            const Color face = rock.shaded(0.8f + 0.08f * static_cast<float>(i % 3));
            // A broad foot, a narrower head leaning back, snow on the ledges and scree at the foot.
            scenery.block({x, height * 0.35f, 0}, {width + 0.3f, height * 0.7f, depth}, face, Surface::concrete);
            mesh.placed({x + scenery.chance().real(-0.4f, 0.4f), height * 0.7f, 0.2f}, {-6, turn, turn / 3}, [&] {
                mesh.box({0, height * 0.15f, 0}, {width * 0.85f, height * 0.3f + 0.2f, depth * 0.8f},
                         face.shaded(1.1f));
                mesh.box({0, height * 0.3f + 0.25f, 0}, {width * 0.85f + 0.1f, 0.22f, depth * 0.8f + 0.1f}, snow);
            });
            scenery.solid({x, height * 0.85f, 0.2f}, {width * 0.85f, height * 0.3f, depth * 0.8f}, Surface::concrete);
            mesh.box({x, height * 0.7f + 0.05f, -depth / 2 + 0.2f}, {width + 0.35f, 0.16f, 0.5f}, snow);
            mesh.ball({x + width * 0.3f, 0.45f, -depth / 2}, {1.3f, 0.75f, 0.7f}, rock.shaded(0.95f), 7);
            mesh.ball({x - width * 0.25f, 0.25f, -depth / 2 - 0.3f}, {1.2f, 0.35f, 0.6f}, snow_shade, 7);
            mesh.ball({x, 0.3f, depth / 2}, {1.1f, 0.5f, 0.6f}, rock.shaded(0.9f), 7);
        }
    };
}

}  // namespace

void dress_radar_post(Site& site) {
    // The lower woods, where the track climbs between bands of crags, each passed by a gap at one end.
    site.put(patch({12, 3}, trodden), {{0, 34, 6}, {0, 58, -6}});
    site.put(patch({4.5f, 24}, trodden), {{-5.5f, 22}, {5.5f, 46}, {-5.5f, 70}});
    site.put(rock_band(21), {{8.5f, 18.5f, -2}, {8, 66.5f, -3}});
    site.put(rock_band(23), {-7.5f, 42.5f, 2});
    site.put(rock_band(9), {{-14.5f, 18.5f, 4}, {14.5f, 42.5f, -5}});
    site.put(rock_band(10), {-14, 66.5f, 0});
    site.put(copse, {{11, 8, 0}, {-12, 30, -90}, {12, 36, -200}, {-11, 54, -30}, {12, 55, -120}, {-12, 78, -250}});
    site.put(copse, {{13, 80, -60}});
    site.put(pine(10), {{8, -5}, {-9, -3}, {15, 36}, {-15, 44}, {16, 62}, {-16, 8}, {15, 73}});
    site.put(boulder, {{-7, 6, -40}, {6.5f, 30, -100}, {-8.5f, 50, -200}, {8, 76, -60}});
    site.put(drum_group, {-9.5f, 9, -40});
    site.put(hut({5, 2.8f, 4}, hangar_grey.shaded(0.8f)), {14, 27, -90});

    // The apron at the top, which the track climbs to past an old fence across the ridge with its gate left open.
    constexpr float top = 36;
    site.put(platform({22, 0.5f, 16}, concrete), {1, 74 + top});
    site.put(ramp({16, 0.5f, 3}, concrete.shaded(0.92f)), {1, 63 + top});
    site.put(patch({4.5f, 36}, trodden), {0, 60 + top});
    site.put(fence(11), {{-11, 43.5f + top}, {10.5f, 43.5f + top}});
    site.put(watchtower(5), {-8.5f, 41 + top, 90});
    site.put(copse, {{12, 52 + top, 250}, {-11, 47 + top, 120}});
    site.put(pine(10), {{-16, 60 + top}, {15, 42 + top}});
    site.put(boulder, {8.5f, 44 + top, 200});
    site.put(hut({6, 3, 5}, hut_red), {14, 62 + top, -90});
    site.put(drum_group, {-9, 56 + top, 0});
    site.put(crate_pile, {-8.5f, 64 + top, 20});
    site.put(generator, {8.5f, 69 + top, -90});

    // On the apron.
    site.put(radar_dish, {4, 78 + top, 180});
    site.put(aerial(12), {{-6, 72 + top}, {9, 80 + top}});
    site.put(floodlight_mast(8), {-9, 78 + top, 160});
    // The woods round the base stand back from the whole climb; its road comes up to the gate below the crags.
    site.surroundings({0, 58});
    site.walkable({-18, -6});
    site.walkable({18, 82 + top});
}

}  // namespace mountain
