/*
 * Builds the hero's state machine from short clips made of posed keys. The controller's parameters
 * choose the state, and curves inside the clips report back how far a rise or a recoil has come.
 * The usual round is cover, rise, ready, fire and back to ready, and a run can break in at any
 * point.
 */
#include "content/prototype/hero_machine.h"

#include "content/people/stances.h"
#include "prototype/animcontrolscript.h"

namespace {

/// He kneels and aims side-on to his cover: the controller turns the model a quarter right while he stands.
constexpr float side_on = -90;
constexpr float rise_time = 0.45f;
constexpr float recoil_time = 0.35f;

/// The clip, driving a parameter along the keys given.
Clip with_curve(const Clip& clip, const char* parameter, std::vector<Key<float>> keys) {
    // The data is copied because the clip is shared and read-only; the one passed in stays without
    // the curve.
    ClipData data = *clip;
    data.curves.push_back({parameter, std::move(keys)});
    return make_clip(std::move(data));
}

Pose kneel() { return stance::kneeling().placed({}, side_on); }
Pose aim() { return stance::aiming().placed({}, side_on); }

Clip rise() {
    const Clip clip =
        play_once({{0, kneel()}, {rise_time * 0.6f, stance::aiming_low().placed({}, side_on)}, {rise_time, aim()}});
    // The curve reaches 1 only on the last key, at 0.45 s, together with the full aiming pose.
    return with_curve(clip, "StandComplete", {{0, 0}, {rise_time, 1}});
}

Clip recoil() {
    const Pose kicked = aim().shifted({0, 0.01f, -0.04f}).twisted({-5, 0, 0});
    const Clip clip = play_once({{0, aim()}, {0.06f, kicked}, {recoil_time, aim()}});
    // It stays at 0 until 0.3325 s and climbs to 1 in the last 0.0175 s, so a reader sees the shot
    // as complete only when the aim has settled again.
    return with_curve(clip, "FireComplete", {{0, 0}, {recoil_time * 0.95f, 0}, {recoil_time, 1}});
}

}  // namespace

// An empty `from` stands for any state. Cover asks for both parameters to be 0, so that it does
// not compete with Run or Rise. Cover and the ready state hold their curves at 0, which clears the
// 1 left by the last rise or recoil.
Machine prototype_hero_machine() {
    const std::string ready = AnimControlScript::fire_ready_state;
    StateMachine machine{.states = {{"Cover", with_curve(breathing(kneel()), "StandComplete", {{0, 0}})},
                                    {"Rise", rise()},
                                    {ready, with_curve(breathing(aim()), "FireComplete", {{0, 0}})},
                                    {"Fire", recoil()},
                                    {"Run", stance::run()}},
                         .transitions = {
                             {.from = "", .to = "Run", .when = {{"StartRun", 1}}},
                             {.from = "", .to = "Cover", .when = {{"StartRun", 0}, {"StandToAim", 0}}},
                             {.from = "Cover", .to = "Rise", .when = {{"StandToAim", 1}}},
                             {.from = "Run", .to = "Rise", .when = {{"StartRun", 0}, {"StandToAim", 1}}},
                             {.from = "Rise", .to = ready, .waits_for_end = true},
                             {.from = ready, .to = "Fire", .when = {{"FireOnce", 1}}},
                             {.from = "Fire", .to = ready, .when = {{"FireOnce", 0}}},
                         }};
    return std::make_shared<const StateMachine>(std::move(machine));
}
