// The ammunition bunker: a yard of trodden snow before a bank dug into the hillside, with steel doors in a concrete
// face. The bank's top is a floor, reached by an earth ramp on its right.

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
constexpr Color concrete = rgb(0x8f969b);
constexpr Color steel_door = rgb(0x4f5a52);
constexpr Color hazard = rgb(0xd9a431);
constexpr Color stripe_dark = rgb(0x2b2f33);
constexpr Vec3 bank_size{30, 3, 12};

/// The bank over the bunker, its concrete face to +z with a pair of doors in the middle.
void bunker_bank(Scenery& scenery) {
    MeshBuilder& mesh = scenery.mesh();
    const float half_depth = bank_size.z / 2;
    // Earth and rock, with the snow lying on its top and slumped over its rim.
    mesh.tapered_box({0, 0, 0}, {bank_size.x + 1.4f, bank_size.z + 1.4f}, {0, bank_size.y - 0.2f, 0},
                     {bank_size.x, bank_size.z}, rock);
    mesh.box({0, bank_size.y - 0.05f, 0}, {bank_size.x + 0.1f, 0.3f, bank_size.z + 0.1f}, snow);
    scenery.floor({0, bank_size.y / 2, 0}, bank_size, Surface::dirt);

    // The face: a concrete frame that stands proud of the earth, its doors shut behind a hazard-painted sill.
    const float face = half_depth + 0.7f;
    scenery.block({0, 1.6f, face - 0.3f}, {8, 3.2f, 0.8f}, concrete, Surface::concrete);
    mesh.box({0, 3.3f, face - 0.25f}, {8.6f, 0.35f, 1.0f}, concrete.shaded(0.85f));
    mesh.box({0, 3.5f, face - 0.25f}, {8.7f, 0.12f, 1.05f}, snow);
    for (float x : {-1.05f, 1.05f}) {
        mesh.panel({x, 1.25f, face + 0.11f}, {2, 2.5f}, axis::forward, steel_door);
        mesh.panel({x, 1.25f, face + 0.12f}, {1.7f, 0.12f}, axis::forward, steel_door.shaded(0.7f));
    }
    mesh.panel({0, 1.25f, face + 0.13f}, {0.06f, 2.5f}, axis::forward, steel_door.shaded(0.5f));
    for (int i = 0; i < 6; ++i)
        mesh.panel({-2.5f + i, 2.85f, face + 0.11f}, {0.5f, 0.3f}, axis::forward, i % 2 ? hazard : stripe_dark);
    mesh.ball({-3.2f, 2.6f, face + 0.2f}, {0.18f, 0.12f, 0.12f}, glowing(rgb(0xf4d9a0)), 6);
    mesh.ball({3.2f, 2.6f, face + 0.2f}, {0.18f, 0.12f, 0.12f}, glowing(rgb(0xf4d9a0)), 6);
}

}  // namespace

void dress_bunker_yard(Site& site) {
    // Its face looks down the yard.
    site.put(bunker_bank, {0, 62, 180});
    site.put(ramp({4.5f, 3, 10}, snow_shade), {13, 45.8f});

    site.put(patch({7, 54}, trodden), {0, 27});
    site.put(hatching({6, 3}, hazard), {-1.5f, 53.5f});
    site.put(patch({6, 18}, trodden), {-5, 20});

    // The yard: a lorry that brought shells up, and the crates that it unloaded.
    site.put(lorry(rgb(0x4e5f52), rgb(0x66735a)), {-10, 30, -8});
    site.put(crate_pile, {{9, 18, 60}, {-9.5f, 46, 10}});
    site.put(crate(Vec3{1.4f, 1.2f, 1.4f}), {{-8.5f, 13, 30}, {6, 6, 10}});
    site.put(drum_group, {{10, 31, 0}, {-12, 6, 40}});
    site.put(pallet_stack, {8, 43, 90});
    site.put(generator, {-13, 52, 90});
    site.put(watchtower(6), {{14, 27, -90}});
    site.put(hut({7, 3, 5}, hut_red), {-15, 18, 90});
    site.put(floodlight_mast(9), {{-8, 54, 190}, {6, 54, 170}});

    // Pines stand all round, and on the hillside above the bank.
    site.put(pine(10), {{-9, -4}, {10, -3}, {-17, 36}, {18, 14}, {17, 40}, {-18, 62}, {20, 60}});
    site.put(pine(12), {{-8, 72}, {4, 74}, {12, 71}, {-15, 70}});
    site.put(boulder, {{15, 6, 30}, {-14, 42, 80}, {-6, 70, 10}});
    site.put(fence(16), {{-13, 9}, {14, 9}});
    site.walkable({-18, -6});
    site.walkable({18, 76});
}

}  // namespace mountain
