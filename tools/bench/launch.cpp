// What a whole run of the game costs: how long it takes to start and draw the splash, and how much memory it takes at
// most. Both run the playtest program, which starts as the game does but draws off screen, as a process of its own.

#include <benchmark/benchmark.h>

#include <fmt/core.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int launches = 5;

/// One of the dearest layouts to load and draw, and the level that plays it.
constexpr int heaviest_level = 16;

using Clock = std::chrono::steady_clock;

std::string playtest_program() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "playtest").string();
}

/// A running playtest, fed its commands one by one.
class Playtest {
public:
    Playtest() {
        int to_child[2], from_child[2];
        if (pipe(to_child) != 0 || pipe(from_child) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, to_child[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, from_child[1], STDOUT_FILENO);
        for (int end : {to_child[0], to_child[1], from_child[0], from_child[1]})
            posix_spawn_file_actions_addclose(&actions, end);
        const std::string program = playtest_program();
        char* arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>("--size"),
                             const_cast<char*>("1280x720"), nullptr};
        const int failed = posix_spawn(&child_, program.c_str(), &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(to_child[0]);
        close(from_child[1]);
        if (failed) throw std::runtime_error("can't start " + program);
        commands_ = fdopen(to_child[1], "w");
        answers_ = fdopen(from_child[0], "r");
    }

    Playtest(const Playtest&) = delete;
    ~Playtest() {
        if (commands_) fclose(commands_);
        if (answers_) fclose(answers_);
        if (child_) waitpid(child_, nullptr, 0);
    }

    /// Sends one command and waits for its answer, which must be a success.
    void command(const std::string& line) {
        fmt::print(commands_, "{}\n", line);
        fflush(commands_);
        char answer[4096];
        if (!fgets(answer, sizeof answer, answers_)) throw std::runtime_error("playtest ended at: " + line);
        if (std::string_view(answer).find("\"ok\":true") == std::string_view::npos)
            throw std::runtime_error(line + " failed: " + answer);
    }

    /// Ends the run, and gives the most memory that it held at once, in megabytes.
    double finish() {
        fclose(std::exchange(commands_, nullptr));
        int status = 0;
        rusage used{};
        wait4(std::exchange(child_, 0), &status, 0, &used);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("playtest failed");
        return static_cast<double>(used.ru_maxrss) / 1024;
    }

private:
    pid_t child_ = 0;
    FILE* commands_ = nullptr;
    FILE* answers_ = nullptr;
};

/// From the start of the process to the end of the splash's first drawn frame, with sound mixed.
void launch_to_splash(benchmark::State& state) {
    std::vector<double> times;
    try {
        for (auto _ : state) {
            const auto start = Clock::now();
            Playtest game;
            game.command("draw on");
            game.command("listen 0.0167");
            times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            game.finish();
        }
    } catch (const std::runtime_error& fault) {
        return state.SkipWithError(fault.what());
    }
    std::ranges::sort(times);
    state.counters["median_ms"] = times[times.size() / 2];
    state.SetLabel("target: 500 ms");
}

/// The splash, the menu and then a mission that is dear to load, all drawn, with ten seconds of it.
void peak_memory(benchmark::State& state) {
    try {
        for (auto _ : state) {
            Playtest game;
            game.command("draw on");
            game.command("set Isnotshown \"true\"");
            game.command(fmt::format("set UnlockedL {}", heaviest_level));
            game.command("until scene Menu 60");
            game.command(fmt::format("enter {}", heaviest_level));
            game.command("wait 10");
            state.counters["peak_MB"] = game.finish();
        }
    } catch (const std::runtime_error& fault) {
        return state.SkipWithError(fault.what());
    }
    state.SetLabel("target: 300 MB");
}

BENCHMARK(launch_to_splash)->Iterations(launches)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(peak_memory)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
