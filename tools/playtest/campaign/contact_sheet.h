#pragma once

#include <string>
#include <vector>

#include "playtest/driver.h"

/// Shoots the first moment of the opening flight of every layout there is and tiles the shots into one PNG, four to a
/// row in the order of their numbers, each marked with its number. Gives the numbers shot.
std::vector<int> make_contact_sheet(Driver& game, const std::string& file);
