#pragma once

#include "content/places/place.h"

const Place& shipyard_place();
const Place& desert_place();
const Place& mountain_place();
const Place& city_place();
const Place& jungle_place();

/// The place of a theme, from 1 up. Throws if that theme has none.
const Place& place_of_theme(int theme);
