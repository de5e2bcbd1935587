#pragma once

#include <functional>

#include "playtest/driver.h"

/// From anywhere in the menu scene, goes by touches to that level's briefing and loadout and starts it, following the
/// guided purchase if it is in the way, until the level's scene is up. Fails for a locked level, when no life is
/// left, or after `limit`. `at_loadout` runs once on the level's loadout, with its summary up, before the start.
void enter_level(Driver& game, int level, float limit = 120, const std::function<void()>& at_loadout = {});

/// Touches the close button of the energy popup if it is up, and waits until it has gone. The menu brings it up a
/// moment after a mission was lost on the last life, even when a life has come back since.
void close_energy_popup(Driver& game);
