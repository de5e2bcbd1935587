#pragma once

#include "content/places/scenery.h"

class Daylight;

/// What all the layouts of one theme share.
struct Place {
    /// The surroundings keep the square of this half width round their origin level and clear.
    static constexpr float clear_reach = 45;

    /// Sets the sun, the sky and the fog. Courses run along +z, so a sun that shines that way lights the enemies.
    void (*light)(Daylight&);
    /// The ground with its collider, and a skyline that hides the edge of the world on every side.
    Prop surroundings;
    /// The kinds of low cover that cover points bring, taken in turn: 1.1 high, 2.4 to 3 wide, at most 1 deep.
    std::vector<Prop> covers;
};
