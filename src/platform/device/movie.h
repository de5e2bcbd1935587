#pragma once

#include <string_view>

namespace movie {

/// Plays a built-in movie over everything, filling the screen, with no controls. The game stands still meanwhile.
/// A missing or damaged file logs a warning.
void play(std::string_view file);

}  // namespace movie
