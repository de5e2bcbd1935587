#pragma once

#include "playtest/driver.h"

/// Opens a level's mission as the level map hands it over, by the chosen level and its place, for a test that
/// needs only the mission; the guns are those published last.
void open_level(Driver& game, int level);
