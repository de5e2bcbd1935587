#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The files built into the app: the folder "assets" next to the programs' own folder.
namespace resources {

std::string path(std::string_view file);
std::optional<std::string> read(std::string_view file);

}  // namespace resources
