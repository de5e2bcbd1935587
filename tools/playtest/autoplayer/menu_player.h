#pragma once

#include "playtest/driver.h"

/// From anywhere in the menu scene, goes by touches to that level's briefing and loadout and starts it, following the
/// guided purchase if it is in the way, until the level's scene is up. Fails for a locked level, when no life is
/// left, or after `limit`.
void enter_level(Driver& game, int level, float limit = 120);
