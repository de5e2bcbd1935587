/*
 * Builds the hostage's state machine and looks up single clips in the machines of the other
 * people. A machine is built on the first request and then shared as a constant, so its clips are
 * baked once. The showpiece poses borrow clips by state name, which ties them to the names used in
 * the soldier's and the player's machines.
 */
#include "content/people/machines.h"

#include <algorithm>
#include <stdexcept>

#include "content/people/stances.h"

namespace {

StateMachine build_hostage() {
    const Pose captive =
        stance::on_both_knees().with_left({{-0.04f, 1.24f, -0.07f}}).with_right({{0.04f, 1.24f, -0.07f}});
    const Clip waiting = play_looped({{0, captive},
                                      {1.2f, captive.twisted({5, 0, 0})},
                                      {2, captive.twisted({0, -12, 0}).looking({0, -42, 0})},
                                      {3, captive.twisted({4, 0, 0})},
                                      {4, captive.twisted({0, 12, 0}).looking({0, 42, 0})}},
                                     5.2f);
    const Pose down = stance::on_face();
    // The fall starts from the idle's first pose. The key at 1.1 lifts the body by 0.03 between
    // two equal poses, a small bounce as it lands.
    const Clip death = play_once({{0, captive},
                                  {0.15f, stance::on_both_knees().twisted({-22, 8, 0})},
                                  {0.55f, stance::on_both_knees().shifted({0, -0.04f, 0.08f}).twisted({24, 0, 0})},
                                  {1, down},
                                  {1.1f, down.shifted({0, 0.03f, 0})},
                                  {1.25f, down}});
    // No transitions are given, so the death has to be played by its state name.
    return {.states = {{"Hostage_Idle", waiting}, {"Hostage_Death", death}}};
}

}  // namespace

Machine hostage_machine() {
    static const auto machine = std::make_shared<const StateMachine>(build_hostage());
    return machine;
}

Clip clip_of(const Machine& machine, std::string_view state) {
    // Takes the first state with this exact name; the machine must not be null.
    const auto found = std::ranges::find(machine->states, state, &StateMachine::State::name);
    if (found == machine->states.end()) throw std::invalid_argument("no state named " + std::string(state));
    return found->clip;
}

namespace showpiece {

Clip at_ease() { return clip_of(soldier_machine(), "AI_Idle_Stand1"); }
Clip aiming() { return clip_of(soldier_machine(), "Shootstopstate"); }
// Renaming this state in the player's table still compiles, but then throws here when called.
Clip kneeling() { return clip_of(player_machine(), "Left cover"); }

}  // namespace showpiece
