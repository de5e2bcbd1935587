#pragma once

#include "platform/event.h"
#include "platform/scene/behaviour.h"

/// A control on an object with a collider: a press on it, once released, runs the actions bound to `clicked`.
class Button : public Behaviour {
public:
    /// While off the button stays in view but ignores presses.
    bool clickable = true;
    /// The public operations that the scene binds to this button.
    Event<> clicked;

private:
    void on_press() override { pressed_ = clickable; }
    void on_release() override;

    bool pressed_ = false;
};
