// The radar post on the ridge: a trodden track up through the pines to a dish on a concrete apron.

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

}  // namespace

void dress_radar_post(Site& site) {
    // The apron at the top, which the track climbs to.
    site.put(platform({22, 0.5f, 16}, concrete), {1, 74});
    site.put(ramp({16, 0.5f, 3}, concrete.shaded(0.92f)), {1, 63});
    site.put(patch({4.5f, 66}, trodden), {0, 33});
    site.put(patch({10, 3}, trodden), {{-4, 14, 8}, {4, 38, -6}});

    // The ridge's woods close in on the track from both flanks.
    site.put(copse, {{-11, 8, 0}, {12, 14, 90}, {-12, 27, 200}, {11, 31, 30}, {-11, 47, 120}, {12, 52, 250}});
    site.put(pine(10), {{-8, -5}, {9, -3}, {-15, 38}, {15, 42}, {-16, 60}, {16, 22}});
    site.put(boulder, {{7, 6, 40}, {-6.5f, 30, 100}, {8.5f, 44, 200}});

    // Halfway up, an old fence across the ridge with its gate left open.
    site.put(fence(11), {{-9.5f, 43.5f}, {10.5f, 43.5f}});
    site.put(watchtower(5), {-8.5f, 41, 90});
    site.put(hut({6, 3, 5}, hut_red), {14, 62, -90});
    site.put(hut({5, 2.8f, 4}, hangar_grey.shaded(0.8f)), {-13, 18, 90});
    site.put(drum_group, {{9.5f, 9, 40}, {-9, 56, 0}});
    site.put(crate_pile, {-8.5f, 64, 20});
    site.put(generator, {8.5f, 69, -90});

    // On the apron.
    site.put(radar_dish, {4, 78, 180});
    site.put(aerial(12), {{-6, 72}, {9, 80}});
    site.put(floodlight_mast(8), {-9, 78, 160});
    site.walkable({-18, -6});
    site.walkable({18, 82});
}

}  // namespace mountain
