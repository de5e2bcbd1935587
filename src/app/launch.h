#pragma once

#include "app/options.h"

/// Sets the engine up as the options ask, and requests the first scene. No frame runs yet.
/// Throws std::runtime_error if another copy of the game is using the data folder.
void launch(const Options& options);
