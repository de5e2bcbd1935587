// The parts of the shipyard in which objectives are played: a helicopter, a bomb to plant, one to defuse, a hostage.

#include "content/places/markings.h"
#include "content/places/props.h"
#include "content/places/shipyard/shipyard.h"
#include "content/places/shipyard/sites.h"
#include "content/places/site.h"
#include "content/places/structures.h"

namespace shipyard {

using namespace props;

namespace {

constexpr Color tank_white = rgb(0xe4e1d6);
constexpr Color pipe_grey = rgb(0x8d969e);
constexpr Color roof = rgb(0x5c6770);

/// Pipes along x on trestles, for a tank farm.
Prop pipe_run(float length) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        for (float z : {-0.35f, 0.f, 0.35f})
            mesh.cylinder({-length / 2, 0.9f, z}, {length / 2, 0.9f, z}, 0.14f, z == 0 ? yellow : pipe_grey, 8);
        // The first trestle stands 1 in from the end and the others follow 4 apart. A length of 18
        // gives five, at -8, -4, 0, 4 and 8.
        for (float x = -length / 2 + 1; x < length / 2; x += 4) {
            mesh.box({x, 0.35f, 0}, {0.2f, 0.7f, 1.1f}, grey.shaded(0.8f));
            mesh.box({x, 0.72f, 0}, {0.3f, 0.06f, 1.2f}, grey.shaded(0.7f));
        }
        // A single box from the ground to just above the pipes, whose tops are at 1.04. The gaps
        // under the pipes are therefore solid too, and the run serves as low cover.
        scenery.solid({0, 0.55f, 0}, {length, 1.1f, 1.1f}, Surface::metal);
    };
}

/// Pipes carried across a road along x on two frames, `span` apart, high enough to walk under. Its band of pipes
/// hides what stands high far beyond it from the road well before it, and not from close in front of it.
Prop pipe_rack(float span, float clearance) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        constexpr float depth = 1.8f, band = 1.8f, leg = 0.3f;
        // With a span of 19 and a clearance of 2.8, the band fills the heights from 2.8 to 4.6 and
        // the pipes end 12.5 from the middle, 3 past the legs.
        const float top = clearance + band, run = span / 2 + 3;
        for (float x : {-span / 2, span / 2}) {
            for (float z : {-depth / 2, depth / 2})
                scenery.block({x, top / 2, z}, {leg, top, leg}, grey, Surface::metal);
            for (float y : {clearance - 0.1f, top}) mesh.box({x, y, 0}, {leg, 0.22f, depth + leg}, grey.shaded(0.85f));
            mesh.beam({x, 0.6f, -depth / 2}, {x, clearance - 0.2f, depth / 2}, {0.08f, 0.08f}, grey.shaded(0.8f));
        }
        // A beam along each face, and the pipes on two shelves between them.
        for (float z : {-depth / 2, depth / 2})
            for (float y : {clearance - 0.1f, top}) mesh.box({0, y, z}, {span, 0.2f, 0.16f}, grey.shaded(0.85f));
        // Slanted struts between the two faces, the last at least 1 short of the far leg. A span
        // of 19 gives seven, from -7 to 8.
        for (float x = -span / 2 + 2.5f; x < span / 2 - 1; x += 2.5f)
            mesh.beam({x, clearance - 0.1f, -depth / 2}, {x, top, depth / 2}, {0.07f, 0.07f}, grey.shaded(0.8f));
        // Heights, offsets and radii keep each pipe inside the band: the lowest touches the
        // clearance, the highest reaches 1.55 above it, and none comes further out than 0.75 of
        // the 0.9 to each face.
        const struct {
            float y, z, radius;
            Color color;
        } pipes[] = {{clearance + 0.3f, -0.45f, 0.3f, pipe_grey},
                     {clearance + 0.3f, 0.4f, 0.26f, yellow},
                     {clearance + 1.15f, -0.35f, 0.4f, tank_white.shaded(0.9f)},
                     {clearance + 1.2f, 0.5f, 0.22f, pipe_grey.shaded(0.85f)}};
        for (const auto& pipe : pipes)
            mesh.cylinder({-run, pipe.y, pipe.z}, {run, pipe.y, pipe.z}, pipe.radius, pipe.color, 10);
        // The band is one solid box as long as the pipes, so it stops shots as well as sight. With
        // a clearance of 2.8, an eye at 1.6 that looks at a point 4.5 high and 60 away meets a
        // rack 44.5 away at 3.75, inside the band. From 22 away, with the rack at 6.5, the line
        // passes it at 2.46 and goes under.
        scenery.solid({0, clearance + band / 2, 0}, {span + 6, band, depth}, Surface::metal);
    };
}

/// A roof on four posts over a rack of servers, open at the front so that the rack can be reached.
void server_stand(Scenery& scenery) {
    // The front is +z, so the heading must turn that side to whoever comes. Posts and back wall
    // are solid, while the roof is only drawn: it is no floor, and spots beneath it stay on the
    // ground.
    MeshBuilder& mesh = scenery.mesh();
    constexpr float half_width = 3, depth = 4, height = 3.3f;
    for (float x : {-half_width, half_width})
        for (float z : {-depth / 2, depth / 2})
            scenery.block({x, height / 2, z}, {0.22f, height, 0.22f}, grey, Surface::metal);
    mesh.box({0, height + 0.08f, 0}, {half_width * 2 + 0.8f, 0.16f, depth + 0.8f}, roof);
    mesh.box({0, height - 0.1f, depth / 2 + 0.4f}, {half_width * 2 + 0.8f, 0.25f, 0.06f}, yellow);
    scenery.block({0, 1.3f, -depth / 2 + 0.1f}, {half_width * 2, 2.6f, 0.12f}, grey.shaded(0.75f), Surface::metal);
}

}  // namespace

// Spots read as x, z, heading in degrees and then, if given, a height. The road runs along z, from
// 24 - 40 = -16 to 64, and the deck at its far end is the high ground.
void dress_quayside(Site& site) {
    site.surroundings({-28, 34});
    site.put(road({8, 80}), {-7, 24});
    site.put(line(80, yellow), {{-11.5f, 24}, {15, 24}});
    site.put(hatching({6, 5}, yellow), {{9, 9}, {12, 44}});
    site.put(arrow(white), {{-7, 8}, {-7, 40}});

    // The land side is a wall of stacks, the sea side is open but for the quay's clutter.
    site.put(container_block({2, 3, 2}), {-18, 6});
    // Block colours come from one random sequence, so a block added or moved here recolours those
    // drawn after it.
    site.put(container_block({3, 2, 3, 2}), {-19, 30});
    site.put(containers({teal, blue}), {-13, 52, 90});
    // These have no colliders and stand from 2 to 4 high, so they belong out here, behind the
    // solid stacks on the land side.
    for (float z : {0.f, 24.f, 48.f}) site.put(far_containers(8, 4), {-38, z});
    // Short stacks turned a little off the road's line, as cover on the open side.
    site.put(containers({orange}, short_length), {12, 18, 10});
    site.put(containers({green, white}, short_length), {13.5f, 36, -6});
    site.put(cabin, {-9, 44, 90});
    site.put(containers({red, grey}, short_length), {11, 52});
    site.put(lorry(blue, grey), {-12, -4, 180});

    site.put(deck({10, 3.5f, 5}, blue), {2, 57});
    // The last 0 is a height, which holds the stairs to the ground whatever floor may lie at their
    // spot.
    site.put(stairs({2, 3.5f, 6}, blue), {8, 50.5f, 0, 0});
    // This spot gives no height, so it takes that of the highest floor already there. Keep it
    // after the deck, whose far edge is at 57 + 2.5 = 59.5, just behind the railing.
    site.put(railing(10, yellow), {2, 59.4f});
    site.put(warehouse({24, 9, 10}, rgb(0xc9cdc9), blue), {-4, 70, 0});

    site.put(forklift, {7.5f, 4, -30});
    site.put(crate_pile, {{-8, 2, 20}, {11, 29, -60}, {-11, 38}});
    site.put(drum_group, {{-5.5f, 10}, {10, 10}, {-10, 22}, {15.5f, 43}});
    site.put(cable_reel, {{15, 8, 30}, {15.5f, 27, 100}});
    site.put(pallet_stack, {{7, -3}, {-6, 52, 40}});
    site.put(tyre_stack, {{-13, 14, 90}, {8, 63, 0}});
    site.put(traffic_cone, {{3.6f, 4}, {4.6f, 5.2f}, {-3.4f, 21}, {-4.6f, 35}});
    // A heading of 90 turns +z to +x. Posts on the left therefore take 90 and those on the right
    // -90, so that the lamps reach in over the yard.
    site.put(lamp_post, {{14, 2, -90}, {14, 30, -90}, {-13, 47, 90}});
    site.walkable({-17, 0});
    site.walkable({15, 64});
}

// The road leads from -17 to 53, under the pipe rack and up to the bridge, whose deck begins at 61
// - 2 = 59. The rack's legs stand at x = -9 and 10, well clear of a road that takes up -3 to 5.
// Rack and deck depend on each other: a move of either changes where along the road the deck comes
// into sight.
void dress_tank_farm(Site& site) {
    site.surroundings({-20, 30});
    site.put(road({8, 70}), {1, 18});
    site.put(hatching({6, 6}, yellow), {{-9, 10}, {8, 33}});
    site.put(bays(3, {2.8f, 6}, white), {12, 6});

    site.put(storage_tank(4, 8, tank_white, red), {-9, 57});
    site.put(storage_tank(4, 8, tank_white, red), {11, 59});
    // The larger tank stands furthest back, where it shows above the two in front.
    site.put(storage_tank(5, 11, tank_white, blue), {-2, 74});
    site.put(pipe_run(18), {{-2, 66}, {2, 80}});
    // It keeps the bridge's deck out of sight until the road has come near it.
    site.put(pipe_rack(19, 2.8f), {0.5f, 44.5f});

    // The pipe bridge: its deck is the enemies' high ground, reached by stairs on its right.
    site.put(deck({10, 3.5f, 4}, yellow), {2, 61});
    site.put(stairs({2, 3.5f, 6}, grey), {8, 54.8f, 0, 0});
    // As it has no height of its own, the railing must follow the deck, and it stands 0.1 in from
    // the far edge at 63.
    site.put(railing(10, grey), {2, 62.9f});

    site.put(container_block({2, 3, 2}), {-18, 4});
    site.put(container_block({3, 2, 2}), {-19, 30});
    site.put(containers({orange, teal}), {16, 22});
    site.put(containers({blue}, short_length), {14, 40, 80});
    for (float z : {0.f, 24.f, 48.f}) site.put(far_containers(8, 4), {-38, z});
    site.put(cabin, {9, -6, -10});
    site.put(wall(16, 2.2f, concrete.shaded(0.9f)), {-13, 48, 90});

    site.put(pipe_stack(8, grey), {{-9, 24, 4}, {12, 47, 80}});
    site.put(crate_pile, {{-7, 4, 20}, {10, 14, -70}, {-12, 40}});
    site.put(drum_group, {{8, 3}, {-10, 17}, {13, 31}});
    site.put(generator, {15, 52, 90});
    site.put(skip, {-14, 10, 80});
    site.put(traffic_cone, {{3.6f, 4}, {-4.6f, 21}, {5, 34}});
    site.put(lamp_post, {{6, -4, -90}, {-12, 32, 90}, {14, 44, -90}});
    site.walkable({-17, 0});
    site.walkable({16, 66});
}

// The road ends at 20 + 30 = 50, and the server stand beyond it is the goal, flanked by two cabins
// whose roofs can be climbed.
void dress_server_yard(Site& site) {
    site.surroundings({-20, 32});
    site.put(road({7, 60}), {0, 20});
    site.put(hatching({6, 4}, yellow), {{0, 51}});
    site.put(arrow(white), {{2, 6}, {-2, 36}});

    // The half turn points the open front back down the road, towards -z.
    site.put(server_stand, {0, 57.5f, 180});
    site.put(cabin, {{-9, 47, 90}, {9, 48, 90}});
    // The stairs are as high as a cabin's roof. Turned a quarter, the cabins begin at 47 - 3 = 44
    // and 48 - 3 = 45, each 5 beyond its stairs' spot, which is the stairs' depth. Move a cabin
    // and its stairs together.
    site.put(stairs({1.8f, container_height, 5}, grey), {{-9, 39, 0, 0}, {9, 40, 0, 0}});
    site.put(office({14, 8, 9}, white, rgb(0x41607a)), {0, 68, 0});

    site.put(container_block({3, 2, 3}), {-18, 6});
    site.put(container_block({2, 3, 2}), {-18, 28});
    site.put(containers({red, grey}, short_length), {15, 10});
    site.put(containers({teal, orange}), {16, 30});
    site.put(containers({green}, short_length), {-15, 58, 90});
    site.put(containers({blue}, short_length), {15, 60, 90});
    for (float z : {0.f, 24.f, 48.f}) site.put(far_containers(8, 4), {-38, z});

    site.put(lorry(white, teal), {-11, 16, 0});
    site.put(forklift, {10, 22, 40});
    site.put(crate_pile, {{-7, 3, 20}, {9, 36, -70}, {-6, 61}});
    site.put(drum_group, {{7, 5}, {-11, 35}, {6, 62}});
    site.put(pallet_stack, {{-10, 24}, {12, 52, 50}});
    site.put(cable_reel, {{13, 15, 30}, {-13, 52, 100}});
    site.put(traffic_cone, {{3.6f, 4}, {-4.6f, 20}, {4.6f, 44}});
    site.put(lamp_post, {{-6, -4, 90}, {-6, 50, 90}, {14, 40, -90}});
    site.walkable({-17, 0});
    site.walkable({16, 64});
}

// The road ends at 16 + 30 = 46, short of a raised dock that fills x from -8 to 4 and z from 54 to
// 60. A low step and a ramp lead up to it from the near side.
void dress_hostage_dock(Site& site) {
    site.surroundings({-22, 28});
    site.put(road({8, 60}), {-1, 16});
    site.put(line(60, yellow), {{-6, 16}, {4, 16}});
    site.put(bays(4, {2.8f, 6}, white), {-12, 30});

    site.put(platform({12, 1.2f, 6}, concrete), {-2, 57});
    // The step's far edge is at 52.6 + 1.5 = 54.1, which laps 0.1 into the dock so that no gap
    // opens between them. At 0.5 it breaks the climb to 1.2 in two.
    site.put(platform({4, 0.5f, 3}, concrete), {4.5f, 52.6f});
    // It hides the captor from the road until the last cover.
    site.put(containers({green}, short_length), {3.5f, 42, 90});
    // Its 1.2 is the dock's height, and its right edge, -9.5 + 1.5 = -8, is the dock's left one.
    // Both must follow if the dock changes.
    site.put(ramp({3, 1.2f, 4}, concrete), {-9.5f, 50});
    site.put(warehouse({26, 8, 9}, rgb(0xa9654c), grey), {-2, 66, 0});

    site.put(container_block({2, 3, 3}), {-18, 4});
    site.put(container_block({3, 2}), {-17, 40});
    site.put(containers({blue, white}), {16, 14});
    site.put(containers({orange}, short_length), {13, 32, 80});
    site.put(containers({teal, red}, short_length), {15, 48});
    for (float z : {0.f, 24.f, 48.f}) site.put(far_containers(8, 4), {-38, z});
    site.put(cabin, {-11, 20, 90});

    site.put(forklift, {9, 6, -35});
    site.put(crate_pile, {{-7, 3, 20}, {10, 24, -70}, {-6, 46}});
    site.put(drum_group, {{7, -2}, {-10, 30}, {11, 41}});
    site.put(pallet_stack, {{-8.5f, 12}, {8.5f, 58, 50}});
    site.put(tyre_stack, {{6, 16, 30}});
    site.put(traffic_cone, {{3.6f, 4}, {-4.6f, 24}, {6.6f, 47}});
    site.put(lamp_post, {{6, -4, -90}, {-12, 34, 90}, {12, 54, -90}});
    site.walkable({-17, 0});
    site.walkable({16, 62});
}

}  // namespace shipyard
