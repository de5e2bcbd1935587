#include "results/result_tables.h"

#include <fmt/core.h>

#include <cstdlib>

namespace results {

std::string clock_text(int seconds) { return fmt::format("{} : {}", std::abs(seconds / 60), std::abs(seconds % 60)); }

std::optional<int> picture_slot(int level) {
    const int k = level % 25;
    if (k < 0) return {};
    return k == 0 ? 24 : k - 1;
}

}  // namespace results
