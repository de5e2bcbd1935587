#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <regex>

#include "platform/device/wall_clock.h"
#include "support/temporary_folder.h"

namespace {

/// Runs the playtest program on a script, and gives its answers.
std::string playtest(const std::string& script, const std::string& options) {
    const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    FILE* pipe = popen(
        fmt::format("cd '{}' && printf '{}' | ./playtest {} 2>/dev/null", programs.string(), script, options).c_str(),
        "r");
    std::string output;
    for (int letter; (letter = fgetc(pipe)) != EOF;) output += static_cast<char>(letter);
    pclose(pipe);
    return output;
}

/// The values of the answers to "get", in order.
std::vector<std::string> values_in(const std::string& output) {
    std::vector<std::string> values;
    const std::regex value(R"re("value":"?([^"}]*)"?\})re");
    for (auto match = std::sregex_iterator(output.begin(), output.end(), value); match != std::sregex_iterator();
         ++match)
        values.push_back((*match)[1]);
    return values;
}

TEST(LivesAcrossRestarts, TheWallClockRefillsWhileTheGameIsRunningAndWhileItIsNot) {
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
    EXPECT_GT(*restarted, *wall_clock::from_text("2030-01-31 12:05:00"));

    const std::string second = playtest(R"(until scene Menu\nget GameLifes\nget CounterTime\n)",
                                        "--clock 2030-01-31T13:00:00 --data " + data.path);
    const auto after = values_in(second);
    ASSERT_EQ(after.size(), 2u) << second;
    const double away = *wall_clock::from_text("2030-01-31 13:00:00") - *restarted;
    const int paid = static_cast<int>(away / 900);
    EXPECT_EQ(after[0], std::to_string(4 + paid));
    // The started interval keeps the time already spent in it.
    const double start = *wall_clock::from_text(after[1]);
    EXPECT_NEAR(start, *restarted + 900.0 * paid, 1);
}

}  // namespace
