#pragma once

#include "platform/fwd.h"

/// Adds the volume that trails the player and sends the post holders he has passed back into the fight ahead.
/// He can neither turn round nor go back, so they would otherwise shoot him from where he can't answer.
void add_rear_sweep(Object& layout);
