#pragma once

#include "playtest/driver.h"

/// Plays the running mission by touches until the result scene is up, and gives the outcome. Fails after `limit`.
std::string play_mission(Driver& game, float limit = 600);
