#pragma once

#include "platform/fwd.h"

/// Adds the player's inactive melee cut-scene rig, with its inactive children "Set0" to "Set6".
Object& add_takedown_rig(Object& player_rig);
