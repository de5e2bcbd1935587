/*
 * Builds the animation states of a soldier out of the shared stances. Small helpers vary a stance
 * by shifting, twisting or moving a hand, clips string the results together by time in seconds,
 * and build() names each clip as a state and lists the moves between states. Those moves depend on
 * "Animcount" or on a clip reaching its end. The machine is built once and shared.
 */
#include "content/people/machines.h"
#include "content/people/stances.h"

namespace {

using stance::aiming;
using stance::aiming_low;
using stance::at_ease;
using stance::ready;

// The values of "Animcount".
constexpr float idle = 0, running = 1, hurt_hiding = 5, back_to_hiding = 6, hurt_standing = 7, back_to_standing = 8,
                standing_up = 11, executing = 20;

// The idle clips all loop over this length, so their last keys must come before it; the latest is
// at 4.4.
constexpr float idle_length = 5;

// `side` is -1 for left and 1 for right. The hips move 0.04 that way while the feet stay put, and
// the trunk tips 2 degrees back the other way.
Pose weight_on(float side) { return at_ease().shifted({0.04f * side, -0.008f, 0}).twisted({0, 0, 2 * side}); }

// A pitch of -90 would point the gun straight up; -118 tips it 28 further, back over the shoulder.
// Support stays 0, so the left arm is free to swing as he walks.
Pose gun_on_shoulder() { return Pose{.chest = {-2, 0, 0}}.with_right(holding({0.25f, 1.3f, 0.24f}, {-118, 0, 0})); }

Clip idle_watching() {
    return play_looped({{0, at_ease()},
                        {1, weight_on(-1).looking({0, -28, 0})},
                        {2, weight_on(-1).looking({3, -24, 0})},
                        {3.1f, weight_on(1).looking({0, 28, 0})},
                        {4, weight_on(1).looking({2, 24, 0})}},
                       idle_length);
}

Clip idle_checking_gun() {
    const Pose checking = weight_on(1).with_right(holding({0.13f, 1.2f, 0.27f}, {-8, -55, -30})).looking({30, -10, 0});
    // Twisting after looking() carries the head along: it goes from (30, -10, 0) to (32, -15, 0).
    return play_looped(
        {{0, at_ease()}, {1.2f, weight_on(1)}, {2, checking}, {3.2f, checking.twisted({2, -5, 0})}, {4, at_ease()}},
        idle_length);
}

Clip idle_on_radio() {
    // with_left() ends the support, so the right hand holds the gun alone, lowered. On the way
    // back to at_ease() support is blended from 0 to 1, which brings the left hand gradually back
    // to the gun.
    const Pose listening =
        weight_on(-1).with_left({{-0.13f, 1.66f, 0.08f}}).with_right(holding({0.27f, 0.98f, 0.14f}, {55, -10, 0}));
    return play_looped({{0, at_ease()},
                        {0.8f, listening.looking({8, -10, 8})},
                        {2.2f, listening.looking({14, -4, 8})},
                        {3.6f, listening.looking({2, 8, 6})},
                        {4.4f, at_ease()}},
                       idle_length);
}

Clip idle_stretching() {
    return play_looped({{0, at_ease()},
                        {1, at_ease().twisted({-7, 0, 0}).looking({-22, 0, 12})},
                        {2, at_ease().twisted({-5, 0, 0}).looking({-14, 0, -14})},
                        {3.2f, weight_on(1).twisted({3, 16, 0})},
                        {4.2f, weight_on(1)}},
                       idle_length);
}

/// He starts, stares, calls it in, and brings his gun up as the alert goes out.
Clip identification() {
    // The head is set after the twist, so he leans in by 8 but keeps his eyes slightly up. The
    // later twists of this pose do turn the head.
    const Pose peering = ready().shifted({0, -0.05f, 0.04f}).twisted({8, 0, 0}).looking({-4, 0, 0});
    const Pose calling = ready().with_left({{-0.08f, 1.62f, 0.14f}}).looking({4, -12, 6});
    return play_once({{0, at_ease()},
                      {0.22f, ready().shifted({0, 0, -0.08f}).twisted({-14, 0, 0})},
                      {0.8f, peering},
                      {1.8f, peering.shifted({-0.07f, 0, 0}).twisted({0, -8, 6})},
                      {2.8f, peering.shifted({0.06f, 0, 0}).twisted({0, 6, -5})},
                      {3.6f, ready().with_left({{-0.1f, 1.5f, 0.75f}})},
                      {4.2f, calling},
                      {5.8f, calling.looking({0, 4, 4})},
                      {6.5f, aiming()}});
}

/// Low enough to be out of sight behind low cover.
Pose hiding() {
    // Kneeling hips at 0.46 come down to 0.37, and the chest leans 17 + 26 = 43. looking() then
    // lifts the head again to 16.
    Pose pose = stance::kneeling().shifted({0, -0.09f, -0.06f}).twisted({26, 0, 0}).looking({16, 0, 0});
    // Set after the twist, which would otherwise swing the gun round the waist. The support is
    // left at 1, so the left hand follows.
    pose.right = holding({0.17f, 0.52f, 0.22f}, {-16, -58, 0});
    return pose;
}

Pose recoiling(const Pose& aim, float force) {
    return aim.shifted({0, 0, -0.014f * force}).twisted({-2.2f * force, 0, 0});
}

// One kick every 0.125 seconds, or eight a second.
Clip burst(const Pose& aim) { return play_looped({{0, aim}, {0.04f, recoiling(aim, 1)}}, 0.125f); }

Clip single_shot(const Pose& aim) { return play_once({{0, aim}, {0.06f, recoiling(aim, 2.5f)}, {0.4f, aim}}); }

Clip flinch(const Pose& pose) {
    // He is thrown back at 0.09, pitches forward past the pose at 0.32 and is back in it at 0.63,
    // so whatever follows can start from the same pose.
    const Pose struck = pose.shifted({0.02f, 0, -0.09f}).twisted({-18, 18, 6});
    return play_once(
        {{0, pose}, {0.09f, struck}, {0.32f, pose.shifted({0, -0.015f, -0.04f}).twisted({12, 6, 0})}, {0.63f, pose}});
}

StateMachine build() {
    // Makes a list with one condition, that "Animcount" has the given value.
    const auto on = [](float animcount) { return std::vector<StateMachine::Condition>{{"Animcount", animcount}}; };
    // Used by two states that leave differently: "AI_Standhurt" when the clip ends, "Hurt
    // standing" when "Animcount" becomes 8.
    const Clip hurt = flinch(aiming());
    return {.states = {{"AI_Idle_Stand1", idle_watching()},
                       {"AI_Idle_Stand2", idle_checking_gun()},
                       {"AI_Idle_Stand3", idle_on_radio()},
                       {"AI_Idle_Stand4", idle_stretching()},
                       {"AI_Walk1", stance::walk(at_ease().twisted({3, -4, 0}).looking({2, 0, 0}))},
                       {"AI_Walk2", stance::walk(gun_on_shoulder())},
                       {"AI_Run", stance::run()},
                       {"AI_Standwalkidle", breathing(ready(), 1.6f)},
                       {"AI_Sit", breathing(hiding(), 1.6f)},
                       {"AI_Stand", play_once({{0, aiming_low()}, {0.3f, ready()}, {0.55f, aiming()}})},
                       {"AI_Identification", identification()},
                       {"AI_Standhurt", hurt},
                       {"AI_Sithurt", flinch(aiming_low())},
                       {"AI_Standshoot", burst(aiming())},
                       {"AI_Sitshoot", burst(aiming_low())},
                       {"Standshoot_Sniper", single_shot(aiming())},
                       {"Sitshoot_Sniper", single_shot(aiming_low())},
                       {"Shootstopstate", breathing(aiming(), 1.6f)},
                       {"Stopshootsit", breathing(aiming_low(), 1.6f)},
                       {"Hurt hiding", flinch(hiding())},
                       {"Hurt standing", hurt},
                       {"Execute", breathing(aiming().twisted({16, 0, 0}), 1.6f)}},
            // "Animcount" keeps its last value while the soldier asks for states by name, so most of these name their
            // start.
            .transitions = {{"", "Execute", on(executing)},
                            {"Execute", "AI_Idle_Stand1", on(idle)},
                            {"AI_Stand", "AI_Run", on(running)},
                            {"AI_Sit", "Hurt hiding", on(hurt_hiding)},
                            {"Hurt hiding", "AI_Sit", on(back_to_hiding)},
                            {"Hurt hiding", "AI_Stand", on(standing_up)},
                            {"AI_Stand", "Hurt standing", on(hurt_standing)},
                            {"Hurt standing", "Shootstopstate", on(back_to_standing)},
                            {.from = "AI_Standhurt", .to = "Shootstopstate", .waits_for_end = true},
                            {.from = "AI_Sithurt", .to = "Stopshootsit", .waits_for_end = true}},
            .shortest_fade = 0.16f};
}

}  // namespace

Machine soldier_machine() {
    // Made on the first call; the language guarantees that this happens once, even with several
    // threads. As it is const, soldiers can share it without affecting one another.
    static const auto machine = std::make_shared<const StateMachine>(build());
    return machine;
}
