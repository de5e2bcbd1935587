#pragma once

#include <optional>
#include <string_view>

#include "platform/anim/clip.h"
#include "platform/scene/component.h"

/// The states of an animator and the ways between them. The first state is the one it starts in.
struct StateMachine {
    struct State {
        std::string name;
        Clip clip;
        float speed = 1;
    };
    struct Condition {
        enum class Test { equals, differs, above, below };

        std::string parameter;
        float value = 0;  ///< a bool is 0 or 1
        Test test = Test::equals;
    };
    /// The first transition that applies is taken, but never to the state that is playing.
    struct Transition {
        std::string from;  ///< empty for any state
        std::string to;
        std::vector<Condition> when{};
        float fade = 0.15f;          ///< seconds
        bool waits_for_end = false;  ///< only once the state's clip has played through
    };

    std::vector<State> states{};
    std::vector<Transition> transitions{};
    /// No change of state is quicker than this, so that a figure never jumps from pose to pose.
    float shortest_fade = 0;
};

/// Poses the objects below it by a state machine. Deactivating its object takes it back to the first state with
/// all parameters 0; disabling only holds it still.
class Animator : public Component {
public:
    explicit Animator(std::shared_ptr<const StateMachine> machine);
    ~Animator() override;

    float speed = 1;

    void set_int(std::string_view parameter, int value) { set_real(parameter, static_cast<float>(value)); }
    void set_bool(std::string_view parameter, bool value) { set_real(parameter, value ? 1.0f : 0.0f); }
    void set_real(std::string_view parameter, float value);
    int get_int(std::string_view parameter) const { return static_cast<int>(get_real(parameter)); }
    bool get_bool(std::string_view parameter) const { return get_real(parameter) != 0; }
    float get_real(std::string_view parameter) const;

    /// Blends to a state over `fade` seconds, unless it is the one playing. An unknown name logs an error.
    void cross_fade(std::string_view state, float fade);
    /// Starts a state at once from its beginning, also the one playing.
    void play(std::string_view state);

    /// The state that is playing or being blended to.
    const std::string& state() const;
    /// Its clip's length in seconds, at the state's speed.
    float state_length() const;
    /// How many times it has played through: 0.5 half way, above 1 after its end.
    float state_progress() const;

    /// Poses the objects now, without waiting for the frame's animation step.
    void pose_now();

private:
    friend void step_animators(float delta);
    struct Inside;

    void on_enable() override;
    void on_disable() override;

    std::unique_ptr<Inside> inside_;
};

/// For the engine.
void step_animators(float delta);
