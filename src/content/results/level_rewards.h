#pragma once

#include <array>

constexpr int level_count = 101;

/// One level's row of the result scene's tables.
struct LevelReward {
    int level;
    float reward, bonus, time_bonus, skip_cost;
};

/// The rows of levels 1 to 101, in order.
const std::array<LevelReward, level_count>& level_rewards();
