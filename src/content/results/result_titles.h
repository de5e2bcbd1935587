#pragma once

#include <string>

namespace result_titles {

/// The level that was played and where: "LEVEL 7 · DESERT TOWN".
std::string level_line();

}  // namespace result_titles
