#pragma once

#include <memory>

#include "platform/math.h"
#include "platform/nav/nav_mesh.h"
#include "platform/scene/component.h"

namespace nav {
class Route;
}

/// Walks its object over the navigation mesh. With no mesh under it, it leaves the object alone.
/// It slows smoothly as it arrives, so its speed lies between 0.085 and 0.1 on exactly one frame of each arrival.
class Agent : public Component {
public:
    Agent();
    ~Agent() override;

    float speed = 3.5f;  ///< lowering it takes effect at once
    float acceleration = 12;
    float turn_speed = 360;  ///< degrees a second towards where it walks; 0 leaves the rotation alone
    float stopping_distance = 0;
    float height_above_mesh = 1;  ///< of the object, since a character's root is at its middle

    /// Sets off for a point, also after stop.
    void set_destination(Vec3 point);
    /// The point as it was given; where it stands if it has none.
    Vec3 destination() const;
    /// Brakes, and keeps the destination for resume.
    void stop() { stopped_ = true; }
    void resume() { stopped_ = false; }
    Vec3 velocity() const { return heading_ * pace_; }
    float remaining_distance() const;

private:
    friend void nav::step(float delta);

    void on_enable() override;
    void on_disable() override;

    /// Finds the mesh again if it is new or the object was put elsewhere. False if there is none here.
    bool find_footing();
    void walk(float delta, const std::vector<Vec3>& others);
    float next_pace(float distance_left, float delta) const;
    void stand_on_route();

    std::unique_ptr<nav::Route> route_;  ///< while there is a mesh under it
    std::weak_ptr<nav::Surface> surface_;
    std::optional<Vec3> destination_;
    std::optional<Vec3> left_at_;  ///< where it last saw its object
    Vec3 off_edge_{};              ///< from the mesh to an object that was put just beside it
    Vec3 heading_ = axis::forward;
    float pace_ = 0;
    bool under_way_ = false;
    bool stopped_ = false;
};
