/*
 * Adds a destroyed target's points to both the in-memory and the stored score.
 */
#include "flow/balldestroy.h"

#include "platform/device/settings.h"

void ballDestroy::ScoreOnDestroy() {
    ScoreManager::score += giveScore;
    settings::set_int("Score", settings::get_int("Score") + giveScore);
}
