#pragma once

#include "playtest/driver.h"

/// Random taps, holds, drags, second fingers and back keys for so long. It never confirms quitting the app.
void monkey(Driver& game, float duration);
