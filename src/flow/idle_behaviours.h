#pragma once

#include "platform/input/input.h"
#include "platform/scene/behaviour.h"

/// Left on the level objects; it has nothing to assign.
class Assignleveldata : public Behaviour {};

/// Watches the space key and does nothing with it.
class Mousedown : public Behaviour {
private:
    void on_frame() override { static_cast<void>(input::key_pressed("Space")); }
};
