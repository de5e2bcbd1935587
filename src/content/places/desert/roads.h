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

/// A street along +z from (0, 0), with a fuel station on the right and a walled garden on the left, that runs under
/// the raised road of bridge_road().
void dress_bridge_road(Site& site);
RaisedRoad bridge_road();

}  // namespace desert
