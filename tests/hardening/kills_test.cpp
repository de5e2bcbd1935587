#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "levelmap/counttimer.h"
#include "platform/device/settings.h"
#include "playtest/campaign/campaign.h"
#include "playtest/driver.h"
#include "support/programs.h"
#include "support/temporary_folder.h"
#include "upgrades/upgradepage.h"

namespace fs = std::filesystem;

namespace {

/// Counts the frames whose settings were committed: it goes into the file with what each frame wrote.
constexpr const char* marker = "Frame";
const std::vector<std::string> watched{marker,
                                       Upgradepage::Earnedcash,
                                       Upgradepage::Assaultgunsunlocked,
                                       Upgradepage::Snippergunsunlocked,
                                       Upgradepage::Assalutgunammo,
                                       Upgradepage::Levelsunlocked,
                                       Upgradepage::Knifesavailable,
                                       Upgradepage::Bombsavailable,
                                       Upgradepage::Medikitavailable,
                                       CountTimer::GameLifes};

std::string value_text(const settings::Value* value) {
    if (!value) return "-";
    if (const auto* whole = std::get_if<int>(value)) return std::to_string(*whole);
    if (const auto* real = std::get_if<float>(value)) return fmt::format("{}", *real);
    return std::get<std::string>(*value);
}

/// The watched keys as the settings hold them now, one line.
std::string snapshot() {
    std::string line;
    for (const auto& key : watched) line += value_text(settings::find(key)) + " ";
    return line;
}

int marker_of(const std::string& line) { return line.starts_with("-") ? 0 : std::stoi(line); }

std::uintmax_t size_or_zero(const fs::path& file) {
    std::error_code ignored;
    const auto size = fs::file_size(file, ignored);
    return ignored ? 0 : size;
}

/// In a child process: plays and shops through the campaign on the folder, telling `out` after each frame what that
/// frame committed. With `room` the disk fills up once the settings file has grown by that many bytes.
[[noreturn]] void play_in_child(const std::string& folder, int out, std::optional<std::uintmax_t> room) {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    try {
        Options options;
        options.data_folder = folder;
        Driver game(options);
        if (room) {
            const auto used =
                std::max(size_or_zero(folder + "/settings.db"), size_or_zero(folder + "/settings.db-wal"));
            signal(SIGXFSZ, SIG_IGN);
            const rlimit full{used + *room, used + *room};
            setrlimit(RLIMIT_FSIZE, &full);
        }
        settings::set_text("Isnotshown", "true");
        int frames = settings::get_int(marker);
        settings::set_int(marker, ++frames);  // so that each report of this run names a frame of its own
        game.on_frame = [&] {
            // What the frame that just ended committed: the marker set after the frame before, and its own writes.
            const std::string line = snapshot() + "\n";
            if (write(out, line.data(), line.size()) < 0) _exit(3);
            settings::set_int(marker, ++frames);
        };
        play_campaign(game, 6);
    } catch (const std::exception&) {
        _exit(2);
    }
    _exit(0);
}

struct ChildRun {
    std::vector<std::string> lines;  ///< one for each committed frame that the child reported
    bool finished = false;           ///< the child ended on its own before the kill
};

/// Starts a child that plays on the folder, kills it after `moment`, and gives what it reported.
ChildRun play_and_kill(const std::string& folder, std::chrono::milliseconds moment,
                       std::optional<std::uintmax_t> room) {
    int ends[2];
    if (pipe(ends) != 0) std::abort();
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        play_in_child(folder, ends[1], room);
    }
    close(ends[1]);
    std::string received;
    char buffer[1 << 16];
    const auto deadline = std::chrono::steady_clock::now() + moment;
    bool killed = false;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (!killed && left.count() <= 0) {
            kill(child, SIGKILL);
            killed = true;
        }
        pollfd wait_for{ends[0], POLLIN, 0};
        poll(&wait_for, 1, killed ? -1 : static_cast<int>(left.count()));
        const ssize_t count = read(ends[0], buffer, sizeof buffer);
        if (count > 0) received.append(buffer, count);
        if (count == 0) break;  // the child is gone
    }
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ChildRun run;
    run.finished = WIFEXITED(status);
    std::istringstream lines(received);
    for (std::string line; std::getline(lines, line);) run.lines.push_back(line);
    return run;
}

/// How many kills: few enough for every test run, and more when asked for.
int kill_count() {
    const char* asked = std::getenv("COLDBORE_KILLS");
    return asked ? std::atoi(asked) : 60;
}

TEST(Kills, AKillAtAnyMomentOfPlayAndShoppingLosesNothingCommittedAndTheFileAlwaysOpens) {
    std::mt19937 dice(2027);
    std::uniform_int_distribution<int> moment_ms(20, 700);
    std::uniform_int_distribution<int> room_bytes(0, 64 << 10);
    auto data = std::make_unique<TemporaryFolder>();
    std::string last_stored = snapshot();
    int full_disks = 0, mid_play = 0;
    for (int kill = 0; kill < kill_count(); ++kill) {
        // One run in four fills the disk somewhere along the way.
        std::optional<std::uintmax_t> room;
        if (kill % 4 == 3) room = room_bytes(dice);
        full_disks += room.has_value();
        const ChildRun run = play_and_kill(data->path, std::chrono::milliseconds(moment_ms(dice)), room);

        settings::open(data->path);
        const std::string stored = snapshot();
        settings::close();
        const std::string label = fmt::format("kill {} {}", kill, room ? "with a full disk" : "");
        EXPECT_FALSE(fs::exists(data->path + "/settings.db.damaged")) << label;
        EXPECT_GE(marker_of(stored), marker_of(last_stored)) << label << ": an earlier run's commit is lost";
        if (!run.lines.empty() && !room) {
            EXPECT_GE(marker_of(stored), marker_of(run.lines.back())) << label << ": a reported commit is lost";
            mid_play += !run.finished;
        }
        // The stored state is one that a frame committed whole: the keys of one frame never part.
        for (const std::string& line : run.lines)
            if (marker_of(line) == marker_of(stored)) {
                EXPECT_EQ(stored, line) << label;
            }
        last_stored = stored;
        if (run.finished) {  // the campaign was won: start a new player
            data = std::make_unique<TemporaryFolder>();
            last_stored = snapshot();
        }
    }
    EXPECT_GT(full_disks, 0);
    EXPECT_GT(mid_play, kill_count() / 2) << "most kills fell in the middle of play";
}

}  // namespace

namespace {

TEST(DataFolder, ASecondCopyOfTheGameOnItIsRefusedWithAClearLineAndTheFirstPlaysOn) {
    TemporaryFolder data;
    // The first copy holds the folder while it waits for more commands, until the pipe is closed below.
    TemporaryFolder pipes;
    const std::string hold = pipes.path + "/hold";
    ASSERT_EQ(mkfifo(hold.c_str(), 0600), 0);
    FILE* first = popen(fmt::format("cd '{}' && (printf 'until scene Helplevel1\\n'; cat '{}'; printf 'state\\n') | "
                                    "./playtest --data {} 2>/dev/null",
                                    programs::folder().string(), hold, data.path)
                            .c_str(),
                        "r");
    char answer[4096];
    ASSERT_TRUE(fgets(answer, sizeof answer, first));
    EXPECT_THAT(answer, testing::HasSubstr(R"("ok":true)"));

    const std::string refusal = "Another copy of the game is already using " + data.path;
    for (const char* second : {"SDL_VIDEODRIVER=offscreen ./coldbore --windowed", "printf 'state\\n' | ./playtest"}) {
        const auto [status, output] = programs::shell(fmt::format("{} --data {} 2>&1 >/dev/null", second, data.path));
        EXPECT_EQ(status, 1) << second;
        EXPECT_THAT(output, testing::HasSubstr(refusal)) << second;
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << second << ": " << output;
    }
    std::ofstream(hold).close();  // lets the first copy go on
    ASSERT_TRUE(fgets(answer, sizeof answer, first));
    EXPECT_THAT(answer, testing::HasSubstr(R"("scene":"Helplevel1")"));
    EXPECT_EQ(pclose(first), 0);
}

}  // namespace
