#pragma once

#include "playtest/driver.h"

/// Opens a level's mission with the starting guns, without going through the menu.
void open_level(Driver& game, int level);
