#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/math.h"

// For tests that build a few objects by hand. Those that play real scenes use playtest/driver.h.

void run_frames(int count);
/// Runs frames for so much real time.
void run_seconds(float duration);

/// The error lines since the last call. Any that a test does not take fail it.
std::vector<std::string> take_errors();
/// How many lines of this test so far, of any level, hold that text.
int log_lines_with(std::string_view text);
/// Ends a test's record of the log: the next one starts with none.
void forget_log();
void record_log();

testing::AssertionResult is_near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f);
