#pragma once

#include <array>

/// What each gun costs in earned cash, by slot. Slot 0 of each family is owned from the start.
namespace gun_prices {

constexpr std::array<float, 6> sniper_rifles{2000, 9000, 25000, 45000, 65000, 110000};
constexpr std::array<float, 6> assault_guns{4000, 6500, 16500, 26500, 46500, 85000};

}  // namespace gun_prices
