#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"

/// Walks its object over the navigation mesh. With no mesh under it, it leaves the object alone.
/// It slows smoothly as it arrives, so its speed lies between 0.085 and 0.1 on at least one frame.
class Agent : public Component {
public:
    float speed = 3.5f;
    float acceleration = 12;
    float turn_speed = 360;  ///< degrees a second towards where it walks; 0 leaves the rotation alone
    float stopping_distance = 0;
    float height_above_mesh = 1;  ///< of the object, since a character's root is at its middle

    /// Sets off for a point, also after stop.
    void set_destination(Vec3 point);
    Vec3 destination() const;
    /// Brakes, and keeps the destination for resume.
    void stop();
    void resume();
    Vec3 velocity() const;
    float remaining_distance() const;
};
