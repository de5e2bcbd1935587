/*
 * Runs the built programs through a shell and checks their exit status and printed output. Tests
 * that need stored data pass a temporary folder, so they do not depend on settings left by other
 * runs.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "support/programs.h"
#include "support/temporary_folder.h"

using testing::HasSubstr;

namespace {

using programs::Outcome, programs::playtest, programs::shell;

TEST(Programs, ABadOptionGetsOneLineAndStatusTwo) {
    for (const char* option : {"--size 12", "--seed many", "--levels-url ftp://x", "--nonsense"}) {
        // Error output is folded into the captured text, so the single line end counted below
        // covers both streams.
        const Outcome run = shell(fmt::format("./coldbore {} 2>&1", option));
        EXPECT_EQ(run.status, 2) << option;
        EXPECT_EQ(std::ranges::count(run.output, '\n'), 1) << run.output;
    }
}

TEST(Programs, WithNoDisplayTheGameSaysSoAndFails) {
    TemporaryFolder data;
    // Unsetting the variables hides any display of the machine running the test. A game that hung
    // would be stopped by timeout with status 124, not the expected 1.
    const Outcome run = shell(
        "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER timeout 20 ./coldbore 2>&1 --data " +
        data.path);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(std::ranges::count(run.output, '\n'), 1) << run.output;
}

TEST(Programs, PlaytestAnswersEachLineAndKeepsSettingsBetweenRuns) {
    TemporaryFolder data;
    const Outcome first = playtest(R"(set Name "a b"\nuntil scene Helplevel1\nmonkey 2\n)", "--data " + data.path);
    EXPECT_EQ(first.status, 0) << first.output;
    // The second run uses the same folder, so Name must come from disk. Earnedcash was never set
    // by the script and an unknown key answers null.
    EXPECT_EQ(playtest(R"(get Name\nget Earnedcash\nget None\n)", "--data " + data.path).output,
              "{\"ok\":true,\"value\":\"a b\"}\n{\"ok\":true,\"value\":100}\n{\"ok\":true,\"value\":null}\n");
}

TEST(Programs, PlaytestGoesOnAfterAFailureButEndsWithAFailingStatus) {
    // Each bad command stands between two good ones; finding "COLDBORE" in the output shows that
    // texts still ran after the failure.
    for (const char* bad : {"fly", "wait soon", "tap Nothing", "tap Title", "until shown Nothing 1", "set Key [1]"}) {
        const Outcome run = playtest(fmt::format(R"(wait 0.1\n{}\ntexts\n)", bad));
        EXPECT_EQ(run.status, 1) << bad;
        EXPECT_THAT(run.output, HasSubstr(R"({"ok":false,"error":")")) << bad;
        EXPECT_THAT(run.output, HasSubstr("COLDBORE")) << bad;
    }
    EXPECT_EQ(playtest(R"(until scene Helplevel1\n)", "--scene Nowhere").status, 1);
}

TEST(Programs, OneSeedGivesOneRunDrawnOrNot) {
    const auto state_after_a_fight = [](const char* first, const char* seed) {
        const Outcome run = playtest(fmt::format(R"(monkey 20\n{}\nwait 0.1\nstate\n)", first), seed);
        EXPECT_EQ(run.status, 0) << run.output;
        return run.output;
    };
    const std::string plain = state_after_a_fight("draw off", "--scene LEVEL1 --seed 1");
    EXPECT_EQ(state_after_a_fight("draw on", "--scene LEVEL1 --seed 1"), plain);
    // A different seed must change the output, or the equality above would prove nothing.
    EXPECT_NE(state_after_a_fight("draw off", "--scene LEVEL1 --seed 2"), plain);
}

}  // namespace
