#pragma once

#include "platform/fwd.h"

class Buyclick;

/// Adds the knife, bomb and medikit popups under `parent`, which stands at the world's origin, at depths from `z` to
/// `z` + 2. `camera` is orthographic, has a size of about 5, and looks along the z axis.
Buyclick& add_buy_popups(Object& parent, Camera& camera, float z);
