// The parts of the desert town along its raised road, where the vans drive.

#include "content/places/desert/roads.h"

#include "content/places/desert/desert.h"
#include "content/places/markings.h"
#include "content/places/props.h"
#include "content/places/site.h"
#include "content/places/structures.h"

namespace desert {

namespace {

using namespace props;

constexpr float road_width = 9;
constexpr float bridge_thickness = 1.2f;
constexpr float gate_depth = 8;
constexpr Color stone = rgb(0xc8a878);
constexpr Color gloom = rgb(0x221c17);
constexpr Color concrete_grey = rgb(0xcbbfa9);
constexpr Color asphalt = rgb(0x4d4a47);
constexpr Color road_paint = rgb(0xeee6d2);

/// A town gate that the raised road runs into; its mouth faces +z, `floor` up. The road ends at a wall inside.
Prop town_gate(float floor) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        constexpr float width = road_width + 3, mouth = 7.5f, mouth_height = 4.6f;
        const float height = floor + mouth_height + 3;
        const float pier = (width - mouth) / 2;
        // Solid below the road, so that it carries on in.
        scenery.block({0, floor / 2, -gate_depth / 2}, {width, floor, gate_depth}, stone.shaded(0.9f),
                      Surface::concrete);
        scenery.floor({0, floor / 2, -gate_depth / 2}, {width, floor, gate_depth}, Surface::concrete);
        for (float side : {-1.f, 1.f}) {
            const float x = side * (width - pier) / 2;
            scenery.block({x, floor + (height - floor) / 2, -gate_depth / 2}, {pier, height - floor, gate_depth}, stone,
                          Surface::concrete);
            // Battlements over each tower.
            for (float along : {-0.3f, 0.3f})
                mesh.box({x + along * pier, height + 0.4f, -0.6f}, {0.6f, 0.8f, 0.6f}, stone.shaded(0.95f));
        }
        const float lintel = height - floor - mouth_height;
        scenery.block({0, height - lintel / 2, -gate_depth / 2}, {mouth, lintel, gate_depth}, stone.shaded(1.04f),
                      Surface::concrete);
        scenery.block({0, floor + mouth_height / 2, -gate_depth + 0.3f}, {mouth, mouth_height, 0.6f}, gloom,
                      Surface::concrete);
        // The shade inside the mouth, and an arch drawn round it.
        mesh.panel({0, floor + 0.01f, -gate_depth / 2}, {mouth, gate_depth - 0.6f}, axis::up, gloom.shaded(1.3f));
        for (float side : {-1.f, 1.f})
            mesh.panel({side * (mouth / 2 - 0.01f), floor + mouth_height / 2, -gate_depth / 2},
                       {gate_depth - 0.6f, mouth_height}, {-side, 0, 0}, gloom.shaded(1.6f));
        mesh.panel({0, floor + mouth_height - 0.01f, -gate_depth / 2}, {mouth, gate_depth - 0.6f}, -axis::up, gloom);
        mesh.box({0, floor + mouth_height + 0.25f, 0.05f}, {mouth + 0.8f, 0.5f, 0.25f}, ochre);
        mesh.box({0, height + 0.05f, -gate_depth / 2}, {width + 0.3f, 0.15f, gate_depth + 0.3f}, stone.shaded(0.85f));
    };
}

/// A causeway along z on round piers, `length` long, its top `top` high, with a low kerb that hides nothing on it.
Prop causeway(float length, float top) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        constexpr float thickness = 1;
        scenery.block({0, top - thickness / 2, 0}, {road_width, thickness, length}, concrete_grey, Surface::concrete);
        scenery.floor({0, top - thickness / 2, 0}, {road_width, thickness, length}, Surface::concrete);
        mesh.panel({0, top + 0.02f, 0}, {road_width - 1.4f, length}, axis::up, asphalt);
        mesh.panel({0, top + 0.03f, 0}, {0.15f, length * 0.5f}, axis::up, road_paint);
        mesh.mirrored([&] {
            mesh.box({road_width / 2 - 0.25f, top + 0.14f, 0}, {0.5f, 0.28f, length}, concrete_grey.shaded(1.06f));
            mesh.box({road_width / 2 - 0.3f, top - thickness - 0.15f, 0}, {0.6f, 0.3f, length},
                     concrete_grey.shaded(0.82f));
        });
        for (float z = -length / 2 + 4; z < length / 2 - 2; z += 12) {
            const float pier_top = top - thickness;
            mesh.cylinder({0, 0, z}, {0, pier_top, z}, 1.1f, concrete_grey.shaded(0.92f), 10);
            mesh.box({0, pier_top - 0.3f, z}, {road_width - 2, 0.6f, 1.6f}, concrete_grey.shaded(0.88f));
            scenery.solid({0, pier_top / 2, z}, {1.8f, pier_top, 1.8f}, Surface::concrete);
        }
    };
}

/// A fuel station's canopy on four columns over two pumps, with its kiosk behind; the canopy runs along x.
void fuel_station(Scenery& scenery) {
    MeshBuilder& mesh = scenery.mesh();
    constexpr Color canopy = rgb(0xf2efe6);
    constexpr Color band = rgb(0x2f8a86);
    constexpr Color pump = rgb(0xd7462e);
    for (float x : {-4.5f, 4.5f})
        for (float z : {-2.f, 2.f}) {
            mesh.box({x, 2.4f, z}, {0.35f, 4.8f, 0.35f}, canopy.shaded(0.9f));
            scenery.solid({x, 2.4f, z}, {0.35f, 4.8f, 0.35f}, Surface::metal);
        }
    mesh.box({0, 5.0f, 0}, {11, 0.5f, 6}, canopy);
    mesh.mirrored([&] { mesh.panel({0, 5.0f, 3.01f}, {11, 0.3f}, axis::forward, band); });
    mesh.panel({0, 5.0f, -3.01f}, {11, 0.3f}, -axis::forward, band);
    for (float x : {-2.f, 2.f}) {
        scenery.block({x, 0.1f, 0}, {1.2f, 0.2f, 2.6f}, canopy.shaded(0.8f), Surface::concrete);
        scenery.block({x, 0.95f, 0}, {0.7f, 1.5f, 0.5f}, pump, Surface::metal);
        mesh.panel({x, 1.3f, 0.26f}, {0.45f, 0.3f}, axis::forward, glowing(rgb(0x9fd6c4)));
    }
    scenery.put(house({7, 3.2f, 4.5f}, whitewash), {0, 0, -6.5f});
}

/// A walled garden of palms, along x.
void garden(Scenery& scenery) {
    scenery.put(wall(14, 2.2f, plaster), {0, 0, 3});
    scenery.put(wall(6, 2.2f, plaster), {-7, 0, 0}, 90);
    scenery.put(palm, {-3.5f, 0, 0});
    scenery.put(palm, {2.5f, 0, -1});
    scenery.put(jars, {5, 0, 1.2f});
}

/// The raised road on two bridges, with a gap between them over the street, and a gate at each end.
void raised_road(Site& site, const RaisedRoad& road) {
    const float height = road.top - bridge_thickness / 2;
    const float left = road.gap_from - road.from_x, right = road.to_x - road.gap_to;
    site.put(road_bridge(left, height), {(road.from_x + road.gap_from) / 2, road.z});
    site.put(road_bridge(right, height), {(road.gap_to + road.to_x) / 2, road.z});
    site.put(town_gate(road.top), {{road.from_x, road.z, 90}, {road.to_x, road.z, -90}});
}

/// The causeway on its piers, with a gap over the lane and a gate at each end.
void causeway_road(Site& site, const Causeway& road) {
    site.put(causeway(road.gap_near - road.to_z, road.top), {road.x, (road.to_z + road.gap_near) / 2});
    site.put(causeway(road.from_z - road.gap_far, road.top), {road.x, (road.gap_far + road.from_z) / 2});
    site.put(town_gate(road.top), {{road.x, road.to_z, 0}, {road.x, road.from_z, 180}});
}

}  // namespace

Causeway checkpoint_road() {
    return {.x = 17, .top = 4.4f, .from_z = 84, .to_z = 4, .gap_near = 18, .gap_far = 30, .checkpoint_z = 16.5f};
}

void dress_checkpoint_road(Site& site) {
    const Causeway way = checkpoint_road();
    // The town's other bridge stands behind the start, clear of the near gate.
    site.surroundings({0, 45, 180});
    site.put(road({8, 90}), {0, 45});
    site.put(road({7, 30}), {19, (way.gap_near + way.gap_far) / 2, 90});
    site.put(patch({3, 90}, sand.shaded(0.92f)), {{-5.5f, 45}, {5.5f, 45}});
    causeway_road(site, way);

    // The left flank: houses that step up the street, a garden and a cart.
    site.put(terrace({1, 2, 2}, 9), {-17, 12, 90});
    site.put(garden, {-15, 34, 90});
    site.put(house({8, 6.4f, 8}, ochre), {-16, 50, 90});
    site.put(terrace({2, 1}, 9), {-17, 70, 90});
    site.put(palm, {{-9.5f, 25}, {-10, 44}, {-9.5f, 62}});
    site.put(hand_cart, {-8.5f, 55, -20});
    site.put(jars, {-9, 6});

    // The right flank, under the causeway: stalls and stacks that leave its face in view.
    site.put(market_stall(saffron), {9.5f, 36, -90});
    site.put(market_stall(indigo), {9.5f, 40, -90});
    site.put(crate_pile, {{10, 10}, {9.5f, 62}});
    site.put(drum_group, {10, 50, 30});
    site.put(lorry(rgb(0xc6a46c), rgb(0x7d6a4a)), {-4.5f, 80, 180});
    site.put(lamp_post, {{-7.5f, 16, 90}, {7.5f, 46, -90}, {-7.5f, 64, 90}});
    site.put(stain(1.4f, sand.shaded(0.85f)), {{2, 10}, {-2, 38}, {3, 58}});

    // Beyond the causeway, the town goes on.
    site.put(terrace({2, 3, 2}, 9), {32, 12, -90});
    site.put(terrace({3, 2, 3}, 9), {32, 48, -90});
    site.put(house({9, 6.4f, 9}, whitewash), {31, 74, -90});
    site.walkable({-30, -4});
    site.walkable({40, 92});
}

RaisedRoad bridge_road() { return {.z = 66, .top = 6.6f, .from_x = -37, .to_x = 37, .gap_from = -6, .gap_to = 6}; }

void dress_bridge_road(Site& site) {
    // The town's other bridge stands behind the start, out of the way of this one.
    site.surroundings({0, 35, 180});
    site.put(road({8, 90}), {0, 35});
    site.put(patch({3.5f, 90}, sand.shaded(0.92f)), {{-5.8f, 35}, {5.8f, 35}});
    raised_road(site, bridge_road());

    // The left flank: a terrace, a walled garden and a house that stands against the bridge.
    site.put(terrace({2, 1, 2}, 9), {-17, 12, 90});
    site.put(garden, {-16, 33, 90});
    site.put(house({9, 6.4f, 9}, clay), {-17, 50, 90});
    site.put(palm, {{-9.5f, 5}, {-10, 44}});
    site.put(hand_cart, {-9.5f, 22, 20});
    site.put(stain(1.5f, sand.shaded(0.85f)), {{-3, 8}, {2.5f, 35}, {-1, 57}});

    // The right flank: the fuel station, its lorry, and a row of shops up to the bridge.
    site.put(fuel_station, {15, 26, -90});
    site.put(lorry(rgb(0xd0b27a), rgb(0x6d7a55)), {10.5f, 40, 5});
    site.put(terrace({1, 2}, 9), {18, 8, -90});
    site.put(terrace({2, 1}, 9), {18, 52, -90});
    site.put(market_stall(teal), {10.5f, 12, -90});
    site.put(crate_pile, {{9.5f, 47}, {-9, 60}});
    site.put(drum_group, {9, 58, 40});
    site.put(lamp_post, {{-7.5f, 16, 90}, {7.5f, 36, -90}});

    // Beyond the bridge the street goes on between houses.
    site.put(terrace({2, 3, 2}, 9), {-15, 80, 90});
    site.put(terrace({3, 2}, 9), {16, 80, -90});
    site.walkable({-46, -2});
    site.walkable({46, 74});
}

}  // namespace desert
