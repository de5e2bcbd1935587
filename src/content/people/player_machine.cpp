/*
 * Holds the player's animations, written as key poses with times in seconds, and the table that
 * ties each to a value of "Animcount". Clips are composed from a few shared stances, mainly the
 * kneeling one, so that the end of one matches the start of the next. Each table row becomes a
 * state and a transition into it. A second, small machine sways the gun on its own, apart from the
 * body. Both are built once and shared.
 */
#include "content/people/machines.h"
#include "content/people/stances.h"

namespace {

using stance::kneeling;

/// He kneels turned towards the middle of the picture, so that the camera behind him sees his gun.
Clip in_cover(float heading) {
    // The head makes up a fifth of the heading: 4.8 degrees for 24, and -6 for -30.
    const Pose pose = kneeling().placed({}, heading).looking({2, heading / 5, 0});
    const Pose breath = pose.shifted({0, 0.008f, 0}).twisted({-2.5f, 0, 0});
    const Pose peek = pose.shifted({0, 0.035f, 0.02f}).twisted({-5, 0, 0});
    // The last key is at 6.3, so the final 1.3 seconds bring him from the look to one side back to
    // the first pose.
    return play_looped({{0, pose},
                        {1.4f, breath},
                        {2.8f, pose},
                        {3.6f, peek.looking({0, -22, 0})},
                        {4.6f, peek.looking({0, -18, 0})},
                        {5.4f, peek.looking({0, 24, 0})},
                        {6.3f, breath.looking({2, 20, 0})}},
                       7.6f);
}

Clip reload() {
    const Pose work = kneeling().with_right(holding({0.22f, 0.8f, 0.24f}, {-48, -8, -25})).looking({18, 16, 0});
    const Hand at_magazine{{0.17f, 0.82f, 0.38f}}, below_it{{0.08f, 0.68f, 0.4f}}, at_pouch{{-0.2f, 0.55f, 0.02f}};
    // The left hand passes below_it both on the way to the pouch and on the way back, so the
    // magazine leaves and enters the gun in a straight line. The lift of 0.025 at 1.1 is the jolt
    // as it goes home.
    return play_once({{0, kneeling()},
                      {0.25f, work.with_left(at_magazine)},
                      {0.45f, work.with_left(below_it)},
                      {0.7f, work.twisted({4, -10, 0}).with_left(at_pouch)},
                      {0.98f, work.with_left(below_it)},
                      {1.1f, work.shifted({0, 0.025f, 0}).with_left(at_magazine)},
                      {1.3f, work.with_left({{0.16f, 0.98f, 0.28f}})},
                      {1.42f, work.twisted({-4, 4, 0}).with_left({{0.15f, 0.9f, 0.2f}})},
                      {1.7f, kneeling()}});
}

Clip long_skid() {
    // The hips at 0.3 are under the limit of 0.35 in take_steps, so his feet skid along the ground
    // instead of stepping.
    const Pose slide{.hips = {0, 0.3f, -0.1f},
                     .pelvis = {-30, 20, 0},
                     .chest = {-20, 12, 12},
                     .head = {4, 0, 0},
                     .left_foot = {{-0.08f, 0, 0.7f}, 5, -40},
                     .right_foot = {{0.05f, 0, 0}, 50, 50},
                     .left = {{-0.5f, 0.18f, -0.4f}},
                     .right = holding({0.32f, 0.72f, 0.1f}, {-45, 0, 0})};
    return play_once(
        {{0, slide.shifted({0, 0.15f, 0})}, {0.15f, slide}, {0.4f, slide.twisted({6, 0, 0})}, {0.75f, kneeling()}});
}

Clip short_skid() {
    Pose brake = kneeling().shifted({0, 0.12f, -0.05f}).twisted({-18, 15, 0}).looking({2, 0, 0});
    brake.left_foot = {{-0.15f, 0, 0.55f}, 15, -20};
    return play_once({{0, brake.shifted({0, 0.12f, 0})}, {0.25f, brake}, {0.65f, kneeling()}});
}

// The halfway pose that Rise and Duck share, so standing up and going down take the same path. The
// gun is levelled to a pitch of -10 and the right heel comes off the ground.
Pose half_risen() {
    Pose pose = stance::ready().shifted({0, -0.24f, 0}).twisted({10, 0, 0}).looking({0, 0, 0});
    pose.right.angles.x = -10;
    pose.right_foot.pitch = 30;
    return pose;
}

Clip swap(float heading) {
    const Pose pose = kneeling().placed({}, heading);
    // The heading is applied last, after the hands are placed, so the whole reach turns with him
    // and one set of hand positions serves both covers.
    const Pose reach = kneeling()
                           .twisted({4, 14, 0})
                           .with_left({{-0.14f, 0.62f, 0.28f}})
                           .with_right(holding({0.27f, 1.12f, -0.1f}, {-150, 0, 0}))
                           .placed({}, heading);
    // The two equal keys hold the hand still behind him from 0.42 to 0.52, leaving a moment for
    // the guns to change.
    return play_once({{0, pose}, {0.42f, reach}, {0.52f, reach}, {0.85f, pose}});
}

Pose empty_handed() { return kneeling().with_left({{-0.17f, 0.6f, 0.3f}}).with_right({{0.28f, 0.52f, -0.05f}}); }

// The throws start from this pose, so they follow on from "Hold item" without a jump.
Pose holding_item() {
    return empty_handed()
        .twisted({-4, 12, 0})
        .looking({0, 0, 0})
        .with_right(holding({0.42f, 1.02f, 0.12f}, {-65, 0, 0}));
}

/// He rises just enough for his arm to clear the cover.
Clip throwing(Hand drawn_back, Hand released) {
    // The keys around the release are set relative to this. It has to stay between 0.66 and 1.36,
    // or they would no longer lie in order between 0.5 and 1.5.
    constexpr float release_time = 1;
    const Pose base = stance::aiming_low().shifted({0, 0.1f, 0}).looking({-4, 0, 0});
    const Pose wound =
        base.twisted({-14, 30, 0}).looking({-6, 0, 0}).with_left({{-0.12f, 1.3f, 0.5f}}).with_right(drawn_back);
    // The chest swings from a yaw of 30 in the wind-up to -58 here, which carries the arm through.
    // The right hand is filled in below, since bomb and knife leave it at different points.
    const Pose thrown =
        base.shifted({0, 0, 0.1f}).twisted({14, -58, 0}).looking({0, 0, 0}).with_left({{-0.36f, 0.85f, -0.05f}});
    return play_once({{0, holding_item()},
                      {0.5f, wound},
                      {release_time - 0.16f, wound.twisted({-4, 8, 0})},
                      {release_time, thrown.with_right(released)},
                      {release_time + 0.14f, thrown.twisted({8, -8, 0}).with_right({{-0.02f, 0.85f, 0.55f}})},
                      {1.5f, empty_handed()}});
}

Clip plant_bomb() {
    const Pose bent = kneeling().twisted({26, -12, 0}).looking({42, 0, 0}).with_left({{-0.1f, 0.24f, 0.46f}});
    const Pose press = bent.with_right({{0.08f, 0.22f, 0.48f}}), lift = bent.with_right({{0.1f, 0.33f, 0.44f}});
    // Four presses, at 0.6, 1.05, 1.4 and 2.3, each with the hand coming down 0.11 from the lift.
    // Before the last one he glances to the side with his hand raised.
    return play_once({{0, empty_handed()},
                      {0.6f, press},
                      {0.9f, lift},
                      {1.05f, press},
                      {1.25f, lift},
                      {1.4f, press},
                      {1.75f, lift.looking({5, -35, 0})},
                      {2.1f, lift},
                      {2.3f, press},
                      {3, kneeling()}});
}

Clip death() {
    const Pose struck = kneeling()
                            .shifted({0, 0.1f, -0.08f})
                            .twisted({-42, -12, 0})
                            .with_left({{-0.5f, 1.0f, 0}})
                            .with_right(holding({0.52f, 0.95f, 0}, {-50, 40, 30}));
    const Pose down = stance::on_back();
    // He is thrown back within 0.18 seconds, reaches the ground at 0.62 with his head still bent,
    // and rebounds by 0.04 before lying still.
    return play_once({{0, kneeling()},
                      {0.18f, struck},
                      {0.62f, down.looking({-60, 0, 0})},
                      {0.74f, down.shifted({0, 0.04f, -0.01f})},
                      {0.9f, down}});
}

Clip surrender() {
    const Pose hands_up = stance::on_both_knees()
                              .with_left({{-0.38f, 1.36f, 0.1f}})
                              .with_right(holding({0.4f, 1.34f, 0.1f}, {-85, 0, 0}));
    // He looks to one side and then the other before his hands go up, and bows his head over the
    // last 1.2 seconds. The clip then holds that pose.
    return play_once({{0, kneeling()},
                      {0.3f, kneeling().twisted({-14, 0, 0}).looking({-5, -40, 0})},
                      {0.7f, kneeling().twisted({-14, 0, 0}).looking({-5, 40, 0})},
                      {1.4f, hands_up.looking({-4, 10, 0})},
                      {2.6f, hands_up.looking({26, 0, 0})}});
}

StateMachine build() {
    constexpr float left_cover = 24, right_cover = -30;
    // One line of the table. The `animcount` values must differ, since each is the sole condition
    // of its transition.
    struct Row {
        int animcount;
        const char* name;
        Clip clip;
        float fade = 0.15f;
    };
    const Row rows[] = {
        {0, "Left cover", in_cover(left_cover), 0.25f},
        {1, "Reload", reload()},
        {2, "Run", stance::run(), 0.2f},
        {4, "Long skid", long_skid()},
        {5, "Short skid", short_skid()},
        {10, "Right cover", in_cover(right_cover), 0.25f},
        {11, "Rise", play_once({{0, kneeling()}, {0.35f, half_risen()}, {0.7f, stance::aiming()}})},
        {12, "Duck", play_once({{0, stance::aiming()}, {0.3f, half_risen()}, {0.7f, kneeling()}}), 0},
        {13, "Left swap", swap(left_cover)},
        {14, "Hold item", breathing(holding_item()), 0.25f},
        {15, "Throw bomb",
         throwing(holding({0.42f, 1.3f, -0.42f}, {-120, 0, 0}), holding({0.15f, 1.62f, 0.55f}, {-45, 0, 0}))},
        {16, "Put away", breathing(empty_handed()), 0.25f},
        {20, "Plant bomb", plant_bomb(), 0.25f},
        {21, "Death", death(), 0.1f},
        {22, "Right swap", swap(right_cover)},
        {25, "Spotted", surrender()},
        {26, "Throw knife",
         throwing(holding({0.32f, 1.5f, -0.2f}, {-150, 0, 0}), holding({0.1f, 1.3f, 0.75f}, {-5, 0, 0}))},
    };
    StateMachine machine;
    for (const Row& row : rows) {
        machine.states.push_back({row.name, row.clip});
        machine.transitions.push_back(
            {.from = "", .to = row.name, .when = {{"Animcount", float(row.animcount)}}, .fade = row.fade});
    }
    return machine;
}

/// The gun cants a little in the fist with each breath.
Clip gun_sway(float cant) {
    // The first and last keys are both the rest pose, so the loop has no seam; the cant peaks
    // halfway, at 1.4.
    const Quat rest = no_rotation, canted = rotation_of({0, 0, cant});
    return make_clip({.length = 2.8f,
                      .loops = true,
                      .tracks = {{.target = "Gun hand", .rotation = {{0, rest}, {1.4f, canted}, {2.8f, rest}}}}});
}

}  // namespace

Machine player_machine() {
    static const auto machine = std::make_shared<const StateMachine>(build());
    return machine;
}

Machine gun_arms_machine() {
    // The two states sway in opposite directions, 3 degrees each way.
    static const auto machine = std::make_shared<const StateMachine>(
        StateMachine{.states = {{"Left_Idle", gun_sway(3)}, {"Right_Idle", gun_sway(-3)}}});
    return machine;
}
