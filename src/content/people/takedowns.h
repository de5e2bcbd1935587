#pragma once

// The take-downs, each a short scene for two: the player steals up behind a soldier who faces +z. Both clips are
// measured from one stage origin, so that two figures set on the same spot play them together.

#include "platform/anim/clip.h"

/// 0 is the failed attempt; 1 to 6 go with the melee weapons of those numbers.
constexpr int takedown_count = 7;

struct TakedownClips {
    Clip player, enemy;
};

const TakedownClips& takedown_clips(int number);
