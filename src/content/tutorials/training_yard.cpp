// Where the tutorials are played: two corners of the shipyard, open enough that a beginner sees every soldier.

#include "content/tutorials/training_yard.h"

#include "content/places/markings.h"
#include "content/places/props.h"
#include "content/places/shipyard/shipyard.h"
#include "content/places/site.h"
#include "content/places/structures.h"

using namespace props;
using namespace shipyard;

// Places are given as x, z and, for some pieces, an angle in degrees, with the lane running along
// z. A list of places sets the same piece down at each of them.
void dress_training_yard(Site& site) {
    site.surroundings({-20, 32});
    site.put(road({9, 80}), {0, 26});
    // Both lines are as long as the road and share its z of 26, so a change to the road's length
    // or place has to be made here too.
    site.put(line(80, yellow), {{-5.2f, 26}, {5.2f, 26}});
    site.put(arrow(white), {{2, 8}, {-2, 22}});
    site.put(hatching({6, 5}, yellow), {{0, 58}, {-9, 14}});

    // Walls of stacks on both sides keep the eye on the lane.
    site.put(container_block({2, 3, 2}), {-15, 6});
    site.put(container_block({3, 2, 3, 1}), {-16, 30});
    site.put(containers({red, white}), {-10, 52, 90});
    site.put(containers({orange, teal}), {13, 14});
    site.put(containers({blue}, short_length), {11, 33, 95});
    site.put(container_block({2, 2, 3}), {16, 50});
    // Three rows 24 apart at x -34, well behind the near stacks at -15 and -16, close the view on
    // the left.
    for (float z : {0.f, 24.f, 48.f}) site.put(far_containers(8, 4), {-34, z});
    site.put(gantry(30, 15), {0, 40});
    site.put(warehouse({24, 8, 9}, rgb(0xc9cdc9), orange), {0, 68, 0, 0});

    // Props keep to 6.5 or more from the middle, outside the yellow lines at 5.2, so the lane
    // stays open. The pile at (-4, 60), close to the shed, is the exception.
    site.put(crate_pile, {{-6.5f, 4, 20}, {8, 27, -30}, {-4, 60}});
    site.put(drum_group, {{7, 3}, {-8, 24}, {9, 56}});
    site.put(pallet_stack, {{-7.5f, 12, 60}, {7.5f, 45}});
    site.put(forklift, {9, 8, -30});
    site.put(tyre_stack, {-8.5f, 33, 80});
    site.put(traffic_cone, {{3.8f, 3}, {4.4f, 5.2f}, {-4.2f, 18}, {4.2f, 36}});
    // Lamps at positive x take -90 and those at negative x take 90, so a lamp moved across the
    // lane needs its sign changed.
    site.put(lamp_post, {{6.5f, -3, -90}, {-7, 20, 90}, {7.5f, 50, -90}});
    site.walkable({-14, -4});
    site.walkable({14, 62});
}

void dress_quay_walk(Site& site) {
    site.surroundings({-10, 30});
    site.put(road({8, 76}), {-1, 26});
    // The road is centred on x -1, not 0, and so are the lines: -5.4 and 3.4 are each 4.4 from it.
    site.put(line(76, yellow), {{-5.4f, 26}, {3.4f, 26}});
    site.put(bays(4, {2.8f, 6}, white), {-11, 6});
    site.put(hatching({5, 6}, yellow), {{6, 31}, {-8, 44}});

    site.put(container_block({3, 2, 2}), {-15, 10});
    site.put(containers({teal, orange}), {-10, 34});
    site.put(container_block({2, 3, 1, 2}), {-16, 52});
    site.put(containers({red}, short_length), {9, 12, 85});
    site.put(containers({green, white}), {14, 40});
    for (float z : {4.f, 28.f, 52.f}) site.put(far_containers(8, 4), {-34, z});
    // At x 27 the crane is well past the 14 given to walkable() below.
    site.put(quay_crane(yellow), {27, 30});
    site.put(cabin, {8, 56, -10});
    site.put(warehouse({22, 8, 10}, rgb(0xc9cdc9), teal), {-4, 70, 0, 0});

    site.put(crate_pile, {{6, 2, 10}, {-7, 18, 70}, {7.5f, 47}});
    site.put(drum_group, {{-6.5f, 4}, {8, 21}, {-7.5f, 58}});
    site.put(pallet_stack, {{7, 30, 30}, {-7, 40}});
    site.put(cable_reel, {{10, 4, 40}, {-8, 28, 100}});
    site.put(lorry(white, blue), {-11, 22, 180});
    site.put(generator, {10, 26, 90});
    site.put(traffic_cone, {{3.6f, 8}, {-5, 14}, {3.8f, 38}});
    site.put(lamp_post, {{5.5f, -2, -90}, {-6.5f, 30, 90}, {6, 52, -90}});
    site.walkable({-14, -4});
    site.walkable({14, 64});
}
