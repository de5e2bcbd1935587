#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

/// The log, written to standard error.
namespace logs {

enum class Level { debug, warning, error };

void write(Level level, const std::string& line);
/// Debug lines are hidden until this is called.
void show_debug_lines();
/// Hands every later line, shown or not, to a listener as well.
void listen(std::function<void(Level, const std::string&)> listener);
int error_count();

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::debug, fmt::format(format, std::forward<Args>(args)...));
}

/// Something outside the program is wrong, and the program copes.
template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::warning, fmt::format(format, std::forward<Args>(args)...));
}

/// Something is wrong that should never be. Fails any test that did not expect it.
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace logs
