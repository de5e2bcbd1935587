/*
 * Steps the engine by whole frames and keeps the log in two lists that tests can query. Once
 * record_log() has registered its listener, a line goes into the first list and an error into
 * both. take_errors() empties only the errors, forget_log() both.
 */
#include "support/support.h"

#include <algorithm>
#include <utility>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene/game_time.h"
#include "platform/texts.h"

namespace {

std::vector<std::string> lines, errors;

}  // namespace

void run_frames(int count) {
    while (count-- > 0) engine::run_frame();
}

void run_seconds(float duration) { run_frames(round_to_int(duration * game_time::frames_per_second)); }

void record_log() {
    logs::listen([](logs::Level level, const std::string& line) {
        lines.push_back(line);
        if (level == logs::Level::error) errors.push_back(line);
    });
}

// Leaves an empty list behind, so an error is handed out once, though its line still counts in
// log_lines_with().
std::vector<std::string> take_errors() { return std::exchange(errors, {}); }

void forget_log() {
    lines.clear();
    errors.clear();
}

int log_lines_with(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(lines, [&](const auto& line) { return contains(line, text); }));
}

testing::AssertionResult is_near(Vec3 actual, Vec3 expected, float tolerance) {
    // A NaN in either position fails as well, since no comparison with it holds.
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not within {} of ({}, {}, {})", actual.x,
                                                      actual.y, actual.z, tolerance, expected.x, expected.y,
                                                      expected.z);
}
