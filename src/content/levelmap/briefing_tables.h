#pragma once

#include <string>
#include <string_view>

#include "content/people/outfit.h"

/// What the briefing says of each of the 25 missions that the levels play in turn.
struct MissionBrief {
    int theme;
    Outfit first, second;    ///< whom the player will meet
    std::string_view order;  ///< the objective, when the mission has no layout yet
    std::string_view detail;
};

/// By the level's place in the cycle of 25, from 0.
const MissionBrief& mission_brief(int cycle_index);

/// The two briefing lines of a level: what to kill, and what else to know. Read from the mission's layout where
/// it has one, and from the level's record, which names a target and says whether to keep silent or shoot from far.
std::string kill_text_of(int level);
std::string find_text_of(int level);
