/*
 * Sends each line to a single spdlog logger, then to the listeners in the order they were added,
 * and counts the errors on the way.
 */
#include "platform/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace logs {
namespace {

struct Log {
    spdlog::logger output{"log", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    std::vector<std::function<void(Level, const std::string&)>> listeners;
    int errors = 0;

    Log() { output.set_pattern("%^%l%$: %v"); }
};

// Built on first use, so globals that log during their own initialisation find it ready.
Log& the_log() {
    static Log log;
    return log;
}

}  // namespace

void write(Level level, const std::string& line) {
    // Indexed by Level, so the order must match that enum.
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::debug, spdlog::level::warn, spdlog::level::err};
    Log& log = the_log();
    if (level == Level::error) ++log.errors;
    log.output.log(levels[static_cast<int>(level)], line);
    for (const auto& listener : log.listeners) listener(level, line);
}

void show_debug_lines() { the_log().output.set_level(spdlog::level::debug); }

void listen(std::function<void(Level, const std::string&)> listener) {
    the_log().listeners.push_back(std::move(listener));
}

int error_count() { return the_log().errors; }

}  // namespace logs
