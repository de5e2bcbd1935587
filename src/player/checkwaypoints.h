#pragma once

#include <string>

#include "platform/scene/behaviour.h"

/// The parent of a level's cover points. Knows which way the level runs, and keeps only the points ahead switched on.
/// It must stand at the world's origin: the points' local positions are taken for world positions.
class Checkwaypoints : public Behaviour {
public:
    /// The values of `Playercount`.
    static constexpr int course_increasing = 0;
    static constexpr int course_decreasing = 1;

    static inline Ref<Checkwaypoints> Mee;

    float Rangetoactive = 25;
    int Playercount = course_increasing;  ///< the direction of the course along its axis
    std::string Positionvalue = "z";      ///< that axis: "z" or "x"
    Vec3 Playerpos{};                     ///< at the last update

    /// Switches on the points that lie ahead of the player and within reach, and all others off.
    void Checkwaypointsfunc();
    /// Hides the own meshes of the points, and of the children of this object's siblings.
    void Hideallrenders();

private:
    void on_create() override { Mee = this; }
    void on_start() override { Hideallrenders(); }
    void on_frame() override;
};
