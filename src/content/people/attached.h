#pragma once

#include "platform/scene/behaviour.h"

/// Keeps its object on an anchor elsewhere in the tree, whatever is done to the objects above it.
class Attached : public Behaviour {
public:
    explicit Attached(Ref<Object> anchor) : anchor_(anchor) {}

    /// If above 0, it closes this share of a turn each second instead of turning at once.
    float turn_rate = 0;

private:
    void on_enable() override;
    Routine follow();
    void place();

    Ref<Object> anchor_;
    Quat rotation_ = no_rotation;
};
