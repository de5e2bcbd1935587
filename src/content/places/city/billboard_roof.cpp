// The billboard roof: a long roof under a lit sign, with a glass atrium down its left side and a plant deck at its
// far left corner from which the roof below can be watched.

#include "content/places/city/city.h"
#include "content/places/city/sites.h"
#include "content/places/props.h"
#include "content/places/site.h"
#include "content/places/structures.h"

namespace city {

using namespace props;

namespace {

constexpr Color sign_frame = rgb(0x2a2f36);
constexpr Color sign_face = rgb(0x1d6f8c);
constexpr Color sign_band = rgb(0xffb347);
constexpr Color sign_text = rgb(0xf4f1e8);
constexpr Color deck_stone = rgb(0x948b80);

/// A sign `size.x` wide and `size.y` high whose face looks along -z, on two braced legs that lift it `size.z` up,
/// with a catwalk under it. Only its legs stop shots; it lights itself, at dusk.
Prop billboard(Vec3 size) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        const float lift = size.z, half = size.x / 2;
        for (float x : {-half * 0.7f, half * 0.7f}) {
            mesh.beam({x, 0, 0.3f}, {x, lift + size.y, 0.3f}, {0.3f, 0.3f}, sign_frame);
            mesh.beam({x, 0, 2.2f}, {x, lift * 0.9f, 0.5f}, {0.16f, 0.16f}, sign_frame);
            scenery.solid({x, lift / 2, 0.3f}, {0.4f, lift, 0.4f}, Surface::metal);
        }
        mesh.box({0, lift + size.y / 2, 0.12f}, {size.x + 0.3f, size.y + 0.3f, 0.2f}, sign_frame);
        mesh.panel({0, lift + size.y / 2, -0.02f}, {size.x, size.y}, -axis::forward, glowing(sign_face));
        mesh.panel({0, lift + size.y * 0.22f, -0.04f}, {size.x, size.y * 0.16f}, -axis::forward, glowing(sign_band));
        // Bold strokes of the slogan, read from the roof.
        for (float x : {-0.36f, -0.2f, -0.04f, 0.12f, 0.28f})
            mesh.panel({x * size.x, lift + size.y * 0.62f, -0.05f}, {size.x * 0.12f, size.y * 0.26f}, -axis::forward,
                       glowing(sign_text));
        mesh.box({0, lift - 0.1f, -0.5f}, {size.x, 0.1f, 1}, dark_steel);
        for (float x = -half; x <= half + 0.01f; x += size.x / 6)
            mesh.box({x, lift + 0.1f, -0.95f}, {0.16f, 0.4f, 0.1f}, glowing(lamp_warm));
    };
}

}  // namespace

void dress_billboard_roof(Site& site) {
    restyle(site, neon_evening);
    // The plant deck in the far left corner, first, since what stands on it comes later; its stairs come down
    // towards the middle of the roof.
    site.put(platform({10, 3, 7}, deck_stone), {-13, 56});
    site.put(stairs({2, 3, 5.5f}, steel), {-2.5f, 54.5f, -90});
    site.put(railing(10, steel), {-13, 52.6f});
    site.put(air_conditioner, {{-16, 58.5f, 0}, {-11, 58.5f, 0}});
    site.put(antenna(10), {-17, 58});

    // The sign over the far right, and the crates stacked under it.
    site.put(billboard({14, 5, 5}), {10, 68});
    site.put(crate_pile, {{15, 62, 20}, {4, 71, -10}});
    site.put(vent_row, {{9, 62, 0}});

    // The lift's machine room in the middle, which hides the far right of the roof from the near end.
    site.put(stair_hut({10, 4.5f, 6}), {4, 30, 180});

    // A plant room to the right of the start, which hides it from that flank and leaves the roof ahead in view.
    site.put(stair_hut({9, 3.2f, 4}), {6.5f, 6, 180});
    site.put(skylight({4, 5}), {-12, 8});
    site.put(stair_hut({5, 3, 4}), {-9, 17, 180});

    // The left flank: the atrium's glass roofs in a row, and a stair hut.
    site.put(skylight({4, 5}), {{-14, 18}, {-14, 25}, {-14, 32}});
    site.put(stair_hut({5, 3, 4}), {-22, 42, 90});
    site.put(vent, {{-9, 12}, {-8, 36}, {-20, 50}});

    // The right flank: a water tank, a duct along the edge and the plant that feeds it.
    site.put(water_tank(4), {17, 30});
    site.put(duct(26), {25, 34});
    site.put(air_conditioner, {{20, 16, 90}, {20, 46, 90}});
    site.put(vent_row, {{13, 8, 90}, {14, 50, 0}});
    site.put(antenna(14), {22, 60});

    // Behind the start: the hut the player came up through.
    site.put(stair_hut({5, 3, 4}), {2, -11});
    site.put(skylight({3, 4}), {-10, -7});
    site.walkable({-24, -8});
    site.walkable({24, 76});
}

}  // namespace city
