#pragma once

// The road into the desert town: a raised road on bridges that crosses the streets, with a town gate at each end.

#include "platform/math.h"

class Site;

namespace desert {

/// Where a raised road runs, in the site's space: along x at `z`, its top `top` high, from gate to gate.
struct RaisedRoad {
    float z;
    float top;
    float from_x;            ///< the mouth of the gate that the vans come out of
    float to_x;              ///< the mouth of the gate that they make for
    float gap_from, gap_to;  ///< the stretch left open for a span of its own
};

/// Where a causeway runs, in the site's space: along z at `x`, its top `top` high, from gate to gate. The vans come
/// back along it, towards -z.
struct Causeway {
    float x;
    float top;
    float from_z;             ///< the mouth of the gate that the vans come out of, the far one
    float to_z;               ///< the mouth of the gate that they make for
    float gap_near, gap_far;  ///< the stretch left open for a span of its own, over a lane
    float checkpoint_z;       ///< where a boom gate stands, just past the gap on the vans' way
};

/// A street along +z from (0, 0), with a fuel station on the right and a walled garden on the left, that runs under
/// the raised road of bridge_road().
void dress_bridge_road(Site& site);
RaisedRoad bridge_road();

/// A street along +z from (0, 0) with the causeway of checkpoint_road() on its right, over a row of shops, and houses
/// on its left; a lane crosses under the causeway's gap.
void dress_checkpoint_road(Site& site);
Causeway checkpoint_road();

}  // namespace desert
