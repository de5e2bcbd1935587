#pragma once

#include "platform/render/picture.h"

/// One strip of the drawn world under the level map, with the route through the icons that stand on it.
Picture terrain_tile(int index);
/// A small view of a place, for the briefing.
Picture place_picture(int theme);
