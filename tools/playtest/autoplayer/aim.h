#pragma once

#include "playtest/driver.h"

/// The thumb that turns the aiming view. It knows only what it sees: where the view points, and how it is moving.
class Aim {
public:
    explicit Aim(Driver& game) : game_(game) {}

    /// Drags for one frame, so that the view will come to rest on a point.
    void steer(const Camera& view, Vec3 point);
    void let_go();

private:
    Driver& game_;
    std::optional<Vec2> thumb_;
    Vec2 last_angles_{};
    long last_frame_ = 0;
};
