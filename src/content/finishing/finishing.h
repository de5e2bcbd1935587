#pragma once

#include "platform/fwd.h"
#include "platform/math.h"

class Finishinganim;

/// The values are those of Finishinganim::Settoshow.
enum class Finish {
    disc = 1,    ///< he takes a data disc from a case and holds it up; also plays after the last kill
    laptop = 2,  ///< he disarms a bomb from a laptop
    server = 3,  ///< he shuts a server down from its console
};

/// Adds the controller and its hidden stage to a layout. The stage brings its own props and needs open, level ground
/// for 3 m round `place`, which is on the ground, in the layout's space. He faces along `heading`.
Finishinganim& add_finishing_animation(Object& layout, Finish finish, Vec3 place, float heading = 0);
