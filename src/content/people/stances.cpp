/*
 * Holds the basic poses as plain numbers, and makes the walking and running clips. For those,
 * cycle() takes a carriage, which says how the upper body is held, and lays a gait's table of
 * eight strides over it, one key for each. Poses with a support of 1 need no left hand of their
 * own, as it goes to what the right one holds.
 */
#include "content/people/stances.h"

#include <cmath>

namespace stance {
namespace {

/// One eighth of a cycle for the left leg, from its landing. The right leg is half a cycle behind.
struct Stride {
    float forward, lift, pitch;
    // Entries four apart must agree on this, because cycle() reads it from the left leg's stride
    // alone.
    float hips_height;
};

// A foot on the ground should slide back evenly: walking covers 0.8 in half of 0.86 seconds, so
// the clip suits about 1.9 metres a second.
struct Gait {
    float period;
    float track;  ///< how far each foot is from the middle
    float swing;  ///< degrees that the hips turn with the legs, and the shoulders against them
    std::array<Stride, 8> strides;
};

// clang-format off
constexpr Gait walking{0.86f, 0.1f, 6, {{
    {0.4f, 0, -20, 0.925f},
    {0.21f, 0, 0, 0.95f},
    {0, 0, 0, 0.985f},
    {-0.21f, 0, 6, 0.972f},
    {-0.4f, 0, 32, 0.925f},
    {-0.4f, 0.04f, 55, 0.95f},
    {-0.06f, 0.07f, 22, 0.985f},
    {0.3f, 0.05f, -8, 0.972f},
}}};

// Neither foot is down at the fourth and eighth entries, where the hips are highest.
constexpr Gait running{0.56f, 0.08f, 11, {{
    {0.36f, 0, -5, 0.9f},
    {-0.06f, 0, 8, 0.86f},
    {-0.5f, 0, 50, 0.91f},
    {-0.68f, 0.24f, 95, 0.96f},
    {-0.5f, 0.44f, 115, 0.9f},
    {-0.1f, 0.36f, 75, 0.86f},
    {0.32f, 0.32f, 25, 0.91f},
    {0.52f, 0.16f, -10, 0.96f},
}}};
// clang-format on

Clip cycle(const Gait& gait, const Pose& carriage) {
    Motion keys;
    const std::size_t count = gait.strides.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The right leg reads the table half a cycle on: at key 6 it uses stride (6 + 4) % 8 = 2.
        const Stride &left = gait.strides[i], &right = gait.strides[(i + count / 2) % count];
        const float phase = float(i) / float(count);
        // `lead` is 1 as the left foot lands in front and -1 as the right one does. `weight` is
        // positive while the left leg carries him.
        const float lead = std::cos(2 * pi * phase), weight = std::sin(2 * pi * phase);
        // The hips go to the height in the table whatever the carriage's was, and the hands rise
        // and fall with them. Restoring the head last keeps his gaze steady while the shoulders
        // turn.
        Pose pose = carriage.shifted({-0.02f * weight, left.hips_height - carriage.hips.y, 0})
                        .twisted({0, -gait.swing * lead, 0})
                        .looking(carriage.head);
        // Must follow twisted(), which also turns the pelvis. Only the carriage's forward lean
        // survives; the hips turn with the leading leg and drop on the side without weight.
        pose.pelvis = {carriage.pelvis.x, gait.swing * lead, -2 * weight};
        pose.left_foot = {{-gait.track, left.lift, left.forward}, -4, left.pitch};
        pose.right_foot = {{gait.track, right.lift, right.forward}, 4, right.pitch};
        // A free left hand swings against the left leg, rising a little at both ends.
        if (carriage.support == 0) pose.left.at += Vec3{0, 0.03f * lead * lead, -0.2f * lead};
        keys.push_back({gait.period * phase, pose});
    }
    // The last key is at 7/8 of the period; the first one serves as the end of the loop.
    return play_looped(keys, gait.period);
}

}  // namespace

Pose at_ease() {
    return {.hips = {0, 0.98f, 0},
            .pelvis = {0, 8, 0},
            .chest = {1, 10, 0},
            .left_foot = {{-0.16f, 0, 0.06f}, -8},
            .right_foot = {{0.17f, 0, -0.05f}, 18},
            .right = holding({0.12f, 1.15f, 0.22f}, {28, -56, 0}),
            .support = 1};
}

// Only the right hand is lowered from aiming(); the left goes with it through the support.
Pose ready() { return aiming().with_right(holding({0.14f, 1.27f, 0.3f}, {16, -10, 0})).looking({2, 0, 0}); }

Pose aiming() {
    // He stands side on, with the trunk turned about 30 to the right, while the gun points
    // straight ahead and the head tips right towards it.
    return {.hips = {0, 0.95f, -0.03f},
            .pelvis = {4, 30, 0},
            .chest = {8, 34, 0},
            .head = {8, 4, -10},
            .left_foot = {{-0.17f, 0, 0.2f}, 8},
            .right_foot = {{0.2f, 0, -0.22f}, 48},
            .right = holding({0.12f, 1.43f, 0.32f}, {0, 0, 0}),
            .support = 1};
}

Pose aiming_low() {
    Pose pose = aiming().shifted({0, -0.3f, -0.04f});
    pose.pelvis.x = 14;
    // shifted() leaves the feet alone, so they are spread here to suit hips at 0.65. The right
    // heel lifts by 42.
    pose.left_foot = {{-0.2f, 0, 0.28f}, 4};
    pose.right_foot = {{0.18f, 0, -0.36f}, 36, 42};
    return pose;
}

Pose kneeling() {
    return {.hips = {0, 0.46f, -0.12f},
            .pelvis = {10, 10, 0},
            .chest = {17, 14, 0},
            .head = {2, 0, 0},
            .left_foot = {{-0.2f, 0, 0.27f}, -10},
            .right_foot = {{0.11f, 0, -0.3f}, 22, 62},
            .right = holding({0.2f, 0.74f, 0.22f}, {-36, -18, 0}),
            .support = 1};
}

Pose on_both_knees() {
    return {.hips = {0, 0.53f, 0},
            .chest = {6, 0, 0},
            .head = {14, 0, 0},
            .left_foot = {{-0.12f, 0, -0.33f}, -8, 75},
            .right_foot = {{0.12f, 0, -0.33f}, 8, 75},
            .left = {{-0.28f, 0.42f, 0.08f}},
            .right = {{0.28f, 0.42f, 0.08f}}};
}

// Feet with a negative pitch rest on their heels. The hips lie behind the origin, so that the body
// stretches to both sides of it.
Pose on_back() {
    return {.hips = {0, 0.13f, -0.6f},
            .pelvis = {-86, 0, 0},
            .chest = {-86, 0, 0},
            .head = {-95, 8, 10},
            .left_foot = {{-0.24f, 0, 0.24f}, -20, -65},
            .right_foot = {{0.2f, 0, 0.06f}, 25, -35},
            .left = {{-0.66f, 0.06f, -0.76f}},
            .right = holding({0.68f, 0.06f, -0.8f}, {0, 40, 85})};
}

Pose on_face() {
    return {.hips = {0, 0.13f, 0.45f},
            .pelvis = {88, 0, 0},
            .chest = {87, 0, 0},
            .head = {92, 8, 12},
            .left_foot = {{-0.22f, 0, -0.42f}, -10, 145},
            .right_foot = {{0.16f, 0, -0.44f}, 10, 150},
            .left = {{-0.5f, 0.06f, 1.25f}},
            .right = holding({0.48f, 0.06f, 0.45f}, {0, 150, 85})};
}

// The carriage's feet, hip height and pelvis yaw and roll are replaced at each key; its lean,
// chest, head and hands are the base.
Clip walk(const Pose& carriage) { return cycle(walking, carriage); }

Clip run() {
    return cycle(running, {.hips = {0, 0.9f, 0},
                           .pelvis = {12, 0, 0},
                           .chest = {21, 8, 0},
                           .head = {4, 0, 0},
                           .right = holding({0.17f, 1.08f, 0.3f}, {-14, -52, 0}),
                           .support = 1});
}

}  // namespace stance
