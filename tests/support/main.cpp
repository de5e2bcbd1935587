/*
 * Runs the tests with the log recorded, and after each one shuts the engine down and fails the
 * test for any error line left in the log.
 */
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "support/support.h"

namespace {

class LogCheck : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        // Shutting down comes first, so that errors logged on the way out count as well.
        engine::shut_down();
        for (const std::string& line : take_errors()) ADD_FAILURE() << "Unexpected error line: " << line;
        forget_log();
    }
};

}  // namespace

int main(int count, char** arguments) {
    testing::InitGoogleTest(&count, arguments);
    record_log();
    testing::UnitTest::GetInstance()->listeners().Append(new LogCheck);
    return RUN_ALL_TESTS();
}
