#pragma once

#include "content/people/outfit.h"
#include "platform/scene/template.h"

/// A whole enemy soldier in one of the enemy outfits. His root is 1 above the ground.
/// The rifleman is the plain one, the raider is quick, the heavy is slow and hits hard, the boss hits hardest.
Template soldier_template(Outfit outfit);
