#pragma once

#include "content/places/place.h"

const Place& shipyard_place();
