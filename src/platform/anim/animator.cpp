/*
 * Drives state machines over a roster of enabled animators. Each step tests the transitions
 * against the parameters, enters at most one new state, advances the playback and poses the
 * objects; the clip's curves then write parameters that the next step's transitions read. The
 * running state sits in Inside, while the machine itself is shared and constant.
 */
#include "platform/anim/animator.h"

#include <algorithm>
#include <map>

#include "platform/anim/playback.h"
#include "platform/log.h"
#include "platform/scene/roster.h"

namespace {

Roster<Animator> live_animators;

// Equality is exact, which suits the small whole numbers that set_int and set_bool store.
bool holds(const StateMachine::Condition& condition, float value) {
    using enum StateMachine::Condition::Test;
    switch (condition.test) {
        case equals: return value == condition.value;
        case differs: return value != condition.value;
        case above: return value > condition.value;
        case below: return value < condition.value;
    }
    return false;
}

}  // namespace

struct Animator::Inside {
    std::shared_ptr<const StateMachine> machine;
    std::map<std::string, float, std::less<>> parameters{};
    const StateMachine::State* playing = nullptr;  ///< null until the first state has been entered
    Playback playback{};
    bool posed = false;

    // A machine needs at least one state, as at() throws on an empty list.
    const StateMachine::State& current() const { return playing ? *playing : machine->states.at(0); }

    const StateMachine::State* find(std::string_view name) const {
        const auto state = std::ranges::find(machine->states, name, &StateMachine::State::name);
        return state == machine->states.end() ? nullptr : &*state;
    }

    // An unknown name leaves the running state untouched. Once posed, the longer of the two fades
    // wins: asked for 0 with a shortest_fade of 0.2, the blend takes 0.2 s, so play blends too.
    void enter(Object& root, std::string_view name, float fade) {
        const auto* state = find(name);
        if (!state) return logs::error("The animator of \"{}\" has no state \"{}\"", root.path(), name);
        playing = state;
        // There is nothing to blend from before the first pose.
        playback.start(root, state->clip, posed ? std::max(fade, machine->shortest_fade) : 0);
    }
};

Animator::Animator(std::shared_ptr<const StateMachine> machine) : inside_(new Inside{std::move(machine)}) {}

Animator::~Animator() = default;

void Animator::on_enable() { live_animators.add(*this); }

void Animator::on_disable() {
    live_animators.remove(*this);
    // Keeps only the machine. With posed false again, the next state entered starts without a
    // blend.
    if (!object().active_in_tree()) *inside_ = {inside_->machine};
}

void Animator::set_real(std::string_view parameter, float value) {
    inside_->parameters[std::string(parameter)] = value;
}

float Animator::get_real(std::string_view parameter) const {
    const auto found = inside_->parameters.find(parameter);
    return found == inside_->parameters.end() ? 0 : found->second;
}

void Animator::cross_fade(std::string_view name, float fade) {
    // state() names the first state even before it is entered, so a fade to it then does nothing
    // and pose_now enters it later.
    if (name != state()) inside_->enter(object(), name, fade);
}

void Animator::play(std::string_view name) { inside_->enter(object(), name, 0); }

const std::string& Animator::state() const { return inside_->current().name; }

float Animator::state_length() const {
    const auto& current = inside_->current();
    // A 3 s clip at speed 2 gives 1.5 s.
    return current.clip ? current.clip->length / current.speed : 0;
}

// A state not yet entered reports 0, so a transition that waits for its end stays closed.
float Animator::state_progress() const { return inside_->playing ? inside_->playback.progress() : 0; }

void Animator::pose_now() {
    if (!inside_->playing) play(state());
    Playback& playback = inside_->playback;
    playback.pose();
    inside_->posed = true;
    if (!playback.clip()) return;
    for (const ParameterCurve& curve : playback.clip()->curves) set_real(curve.parameter, playback.value_of(curve));
}

void step_animators(float delta) {
    for (Animator* animator : live_animators) {
        animator->guarded([&] {
            Animator::Inside& inside = *animator->inside_;
            const std::string& state = animator->state();
            const auto applies = [&](const StateMachine::Transition& way) {
                return (way.from.empty() || way.from == state) && way.to != state &&
                       (!way.waits_for_end || animator->state_progress() >= 1) &&
                       std::ranges::all_of(way.when, [&](const auto& condition) {
                           return holds(condition, animator->get_real(condition.parameter));
                       });
            };
            const auto& transitions = inside.machine->transitions;
            if (const auto way = std::ranges::find_if(transitions, applies); way != transitions.end())
                inside.enter(animator->object(), way->to, way->fade);

            // The state's speed is read after a possible change, so the new state's speed applies
            // from this step on.
            inside.playback.advance(delta, animator->speed * inside.current().speed);
            animator->pose_now();
        });
    }
}
