#pragma once

// How the autoplayer keeps out of sight in a silent mission. A soldier sees straight ahead and to his right; a
// player crouched in cover is below both, so the danger lies in the runs from cover to cover.

#include "platform/scene/object.h"

class MoveAI;

namespace stealth {

/// Whether a soldier who has not seen the player yet looks across the run from where he is to `to`.
bool is_run_watched(Vec3 to);
/// The soldier who has spotted the player and will raise the alarm unless he is silenced first.
Ref<MoveAI> spotter();

}  // namespace stealth
