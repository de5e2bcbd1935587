#pragma once

#include "playtest/driver.h"

/// True while one of the two tutorials is running.
bool in_tutorial();
/// Plays the running tutorial by touches, doing what its captions ask, until its scene is left; gives the scene it
/// leads to. Fails after `limit`.
std::string play_tutorial(Driver& game, float limit = 600);
