#pragma once

#include "content/people/outfit.h"
#include "platform/render/picture.h"

/// Head and shoulders of a figure in that outfit, gun in hand.
Picture portrait(Outfit outfit);
/// A gun seen from its right side, muzzle to the right.
Picture gun_photo(int weapon);
