#pragma once

#include <optional>
#include <string>

#include "platform/list.h"

/// Reading the result scene's tables and writing its figures.
namespace results {

/// The entry at `index`; none when the table has no such row, as for a level that is no part of the tables.
inline std::optional<float> entry(const List<float>& table, int index) {
    if (!table.has_index(index)) return {};
    return table[index];
}

/// Minutes and seconds, neither with a leading zero: "1 : 15".
std::string clock_text(int seconds);

/// The mission slot whose picture a level shows: level 1 is slot 0, level 25 slot 24, level 26 slot 0 again.
/// None for a level below 0, which has no slot.
std::optional<int> picture_slot(int level);

}  // namespace results
