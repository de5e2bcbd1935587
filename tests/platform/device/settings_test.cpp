/*
 * Checks that settings outlast the process, survive failing disks and damaged files, and keep
 * their types. Writes go to memory first and reach the file as frames run, so the tests choose
 * what is saved by where they run a frame. Crashes are played out in a child process that is
 * killed, after which the parent opens the same folder and reads what is left. The array tests
 * need no folder and check the stored text form.
 */
#include "platform/device/settings.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "platform/device/settings_file.h"
#include "support/support.h"
#include "support/temporary_folder.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Settings : testing::Test {
    TemporaryFolder folder;

    /// Runs something in another process that opens the folder and is then killed.
    template <class Work>
    void in_a_killed_run(Work work) {
        // The folder belongs to the parent's fixture, so it is still there after the child dies.
        // Limits and signal handlers changed by the work end with the child.
        const auto run = [&] {
            settings::open(folder.path);
            work();
            // SIGKILL cannot be caught, so no destructor or exit handler gets to save what is
            // pending.
            raise(SIGKILL);
        };
        EXPECT_EXIT(run(), testing::KilledBySignal(SIGKILL), "");
    }
};

TEST_F(Settings, WhatAFrameWroteSurvivesAKillWithItsTypeAndTheRestDoesNot) {
    in_a_killed_run([] {
        settings::set_int("cash", 5);
        settings::set_real("hours", 2);
        settings::set_text("it's", "000100");
        settings::set_int("gone", 1);
        run_frames(1);
        settings::remove("gone");
        run_frames(1);
        // No frame follows, so this 6 is lost and the parent reads the 5 from the first frame.
        settings::set_int("cash", 6);
    });
    settings::open(folder.path);
    EXPECT_EQ(settings::get_int("cash"), 5);
    EXPECT_EQ(settings::get_real("hours"), 2);
    EXPECT_EQ(settings::get_text("it's"), "000100");
    // A value keeps its type: text that looks like a number is not read as one, and the default
    // comes back.
    EXPECT_EQ(settings::get_int("it's", -1), -1);
    EXPECT_FALSE(settings::has("gone"));
}

TEST_F(Settings, AFailedWriteWarnsOnceAndIsTriedAgain) {
    in_a_killed_run([] {
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit drops to 0. The hard one stays, since a process without privileges
        // could not raise it again.
        const rlimit full_disk{0, usual.rlim_max};
        // Writing past the limit raises SIGXFSZ, which kills by default; ignored, it lets the
        // write fail with an error instead.
        signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full_disk);
        settings::set_int("cash", 5);
        run_frames(3);
        setrlimit(RLIMIT_FSIZE, &usual);
        // The child's log dies with it, so the count travels to the parent as a setting, saved by
        // the next frame together with the cash that failed before.
        settings::set_int("warnings", log_lines_with("Can't save"));
        run_frames(1);
    });
    settings::open(folder.path);
    EXPECT_EQ(settings::get_int("cash"), 5);
    EXPECT_EQ(settings::get_int("warnings"), 1);
}

TEST_F(Settings, GarbageIsKeptUnderAnotherNameEachTime) {
    const std::string file = folder.path + "/settings.db";
    // Two sizes tell the files apart: 5000 must remain under the first name when 6000 is set aside
    // under the second.
    for (const std::size_t size : {5000, 6000}) {
        settings::close();
        std::ofstream(file) << std::string(size, 'x');
        settings::open(folder.path);
    }
    EXPECT_EQ(log_lines_with("damaged"), 2);
    EXPECT_EQ(std::filesystem::file_size(file + ".damaged"), 5000u);
    EXPECT_EQ(std::filesystem::file_size(file + ".damaged-2"), 6000u);
    settings::set_int("cash", 5);
    // No frame has run since the change, so opening again must not lose what was still waiting to
    // be saved.
    settings::open(folder.path);
    EXPECT_EQ(settings::get_int("cash"), 5);
}

TEST_F(Settings, AnUnwritableFolderWarnsOnceAndPlayGoesOn) {
    std::ofstream(folder.path + "/file");
    // A path below a plain file can never be made a folder, whatever rights the user has.
    settings::open(folder.path + "/file/below");
    settings::set_int("cash", INT32_MAX - 1);
    // Adding 5 to one below the maximum would overflow; the sum stops at INT32_MAX.
    settings::add_int("cash", 5);
    run_frames(2);
    EXPECT_EQ(settings::get_int("cash"), INT32_MAX);
    EXPECT_EQ(log_lines_with("Can't"), 1);
}

TEST_F(Settings, ASecondCopyIsRefused) {
    settings::open(folder.path);
    SettingsFile::Values values;
    EXPECT_THROW(SettingsFile::open(folder.path, values), std::runtime_error);
}

TEST(IntArray, HasItsStoredFormAndReadsBack) {
    EXPECT_THAT(settings::get_ints("scores", 7, 2), ElementsAre(7, 7));
    settings::set_ints("scores", {100, 7600});
    // The text itself is checked because a change made to both writer and reader would still pass
    // a round trip.
    EXPECT_EQ(settings::get_text("scores"), "AWQAAACwHQAA");
    for (const std::vector<int>& values : {std::vector<int>{}, {-1}, {INT32_MIN, 0, INT32_MAX}}) {
        settings::set_ints("scores", values);
        // The 101 default elements are for a missing key only: a stored empty array must come back
        // empty, not as 101 zeros.
        EXPECT_EQ(settings::get_ints("scores", 0, 101), values);
    }
}

TEST(IntArray, ADamagedOneLogsAnErrorAndReadsEmpty) {
    const char* corrupt = "Corrupt preference file for scores";
    for (const auto& [stored, line] : {std::pair{"", corrupt},
                                       {"AQA=", corrupt},
                                       {"AW!AAACwHQAA", corrupt},
                                       {"AWQAA", corrupt},
                                       {"AwAAAAA=", "scores is not a Int32 array"}}) {
        settings::set_text("scores", stored);
        EXPECT_TRUE(settings::get_ints("scores", 0, 101).empty()) << stored;
        // Exactly one error per round also shows that take_errors empties the log, or the second
        // round would find two.
        EXPECT_THAT(take_errors(), ElementsAre(HasSubstr(line))) << stored;
    }
}

}  // namespace
