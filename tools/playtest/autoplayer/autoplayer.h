#pragma once

#include "playtest/driver.h"

/// Where the autoplayer's shots go. With `heads` every one goes to the head, which kills whatever the gun: a sure
/// player, who shows that a mission can be won. With `bodies` they go to the middle of the body, as most players aim,
/// and he takes up the assault gun close in; from a sniper's perch he still picks heads. What the guns are worth shows
/// only to him.
enum class Marksmanship { heads, bodies };

/// Plays the running mission by touches until the result scene is up, and gives the outcome. Fails after `limit`.
std::string play_mission(Driver& game, float limit = 600, Marksmanship aim = Marksmanship::heads);
