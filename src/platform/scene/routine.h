#pragma once

#include <coroutine>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/scene/component.h"

/// What a routine waits for with co_await.
struct Wait {
    enum class Kind { time, frame_end, condition };

    Kind kind = Kind::time;
    double until = 0;
    std::function<bool()> condition{};
};

/// Waits for so much game time, and at least until the next frame.
Wait seconds(float duration);
/// Waits until the next frame, also while the time scale is 0.
Wait next_frame();
/// Waits until every late-frame step of this frame has run.
Wait end_of_frame();
/// Waits until a condition holds, asking once in each later frame.
Wait until(std::function<bool()> condition);

/// A coroutine that waits and resumes. It does nothing until Behaviour::run starts it.
/// Take parameters by value: a reference would dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;
        /// The component whose member this is; the routine ends with it, whoever runs it.
        Handle owner;

        promise_type() = default;
        template <class First, class... Rest>
        explicit promise_type(First& first, Rest&...) {
            if constexpr (std::is_base_of_v<Component, std::remove_cvref_t<First>>) owner = first.handle();
        }

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(const Wait& next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    Frame frame() const { return frame_; }

private:
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};
