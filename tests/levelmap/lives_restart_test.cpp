/*
 * Runs the playtest program twice on one data folder, with the wall clock set an hour later the
 * second time, and follows the lives and the interval's start from one run to the next. The first
 * run shows a refill during play, the second the refills earned while the game was closed.
 */
#include <gmock/gmock.h>

#include "platform/device/wall_clock.h"
#include "support/programs.h"
#include "support/temporary_folder.h"

namespace {

using programs::values_in;

std::string playtest(const std::string& script, const std::string& options) {
    return programs::playtest(script, options).output;
}

TEST(LivesAcrossRestarts, TheWallClockRefillsWhileTheGameIsRunningAndWhileItIsNot) {
    // Both runs must share this folder, as it alone carries the store across.
    TemporaryFolder data;
    const std::string first =
        playtest(R"(set Isnotshown "true"\nset GameLifes 3\nset CounterTime "2030-01-31 11:50:00"\nuntil scene Menu\n)"
                 R"(get GameLifes\nclock 400\nwait 1\nget GameLifes\nget CounterTime\n)",
                 "--clock 2030-01-31T12:00:00 --data " + data.path);
    const auto before = values_in(first);
    ASSERT_EQ(before.size(), 3u) << first;
    EXPECT_EQ(before[0], "3");  // ten minutes into the interval
    EXPECT_EQ(before[1], "4");  // paid by the tick, which starts the next interval then
    const auto restarted = wall_clock::from_text(before[2]);
    ASSERT_TRUE(restarted) << before[2];
    // The 400 s bring the interval to 1000 s. A start kept from whole intervals would read
    // 12:05:00, but the tick begins anew at the moment it pays, about 12:06:40.
    EXPECT_GT(*restarted, *wall_clock::from_text("2030-01-31 12:05:00"));

    const std::string second = playtest(R"(until scene Menu\nget GameLifes\nget CounterTime\n)",
                                        "--clock 2030-01-31T13:00:00 --data " + data.path);
    const auto after = values_in(second);
    ASSERT_EQ(after.size(), 2u) << second;
    const double away = *wall_clock::from_text("2030-01-31 13:00:00") - *restarted;
    // From about 12:06:40 to 13:00 is 3200 s, so three lives are paid, 4 becomes 7, and some 500 s
    // remain in the started interval.
    const int paid = static_cast<int>(away / 900);
    EXPECT_EQ(after[0], std::to_string(4 + paid));
    // The started interval keeps the time already spent in it.
    const double start = *wall_clock::from_text(after[1]);
    EXPECT_NEAR(start, *restarted + 900.0 * paid, 1);
}

}  // namespace
