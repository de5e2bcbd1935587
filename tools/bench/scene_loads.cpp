// How long each scene of the game takes to load: from the request to the end of its first drawn frame, at 1280x720,
// and how much of that is building it, in the frame's run. The first load of each is timed in a process of its own,
// started as the game starts and led along the player's road to that scene, so that nothing of an earlier
// measurement is ready for it; the later loads are timed in this process, one after another.

#include <benchmark/benchmark.h>

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/content.h"
#include "content/missions/layout.h"
#include "flow/loading.h"
#include "levelmap/levelselection.h"
#include "platform/device/settings.h"
#include "platform/render/display.h"
#include "platform/scene/scenes.h"
#include "playtest/driver.h"

extern char** environ;

namespace {

constexpr int loads = 5;
/// Each later load is measured from a small scene, as the loading screen hands over.
constexpr const char* from_scene = "Loading";
/// Names the one benchmark that a process started for a first load runs.
constexpr const char* alone_variable = "COLDBORE_FIRST_LOAD";
/// How long the road to a scene may take, in frames.
constexpr int longest_road = 60 * 60;

using Clock = std::chrono::steady_clock;

double milliseconds_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void draw() {
    display::draw();
    display::finish();
}

/// The scene that a benchmark loads, and for a mission scene the layout that it shows.
struct Target {
    std::string name;
    std::string scene;
    const Layout* layout = nullptr;

    void choose_level() const {
        if (!layout) return;
        Levelselection::Selectedlevel = layout->number;
        Levelselection::Selectedthemenumber = layout->theme;
    }
};

struct Load {
    double build_ms, total_ms;  ///< the first frame's run, and that with its drawing
};

Load load(Driver& game, const std::string& scene) {
    scenes::load(from_scene);
    game.frame();
    draw();
    const auto start = Clock::now();
    scenes::load(scene);
    game.frame();
    const double build = milliseconds_since(start);
    draw();
    return {build, milliseconds_since(start)};
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The time of the frames on the way to a scene, and of the one that loaded it and drew it first.
struct Road {
    double before_ms = 0, first_ms = 0;
};

/// Runs drawn frames until `scene` is up.
Road road_to(Driver& game, std::string_view scene) {
    Road road;
    for (int frame = 0; frame < longest_road; ++frame) {
        const auto start = Clock::now();
        game.frame();
        const double milliseconds = milliseconds_since(start);
        if (scenes::current() == scene) {
            road.first_ms = milliseconds;
            return road;
        }
        road.before_ms += milliseconds;
    }
    throw std::runtime_error(fmt::format("{} never came up", scene));
}

/// The first load of the target in this process, reached as a player reaches it: the splash, the start-up card, then
/// the first tutorial for a new player or else the menu, and any other scene from the menu by the loading card. Also
/// how long the frames of the splash after its first, and those of the loading card, took to run and draw: in the
/// game they take at least their 2.5 and 3 seconds.
void first_load_alone(benchmark::State& state, const Target& target) {
    for (auto _ : state) {
        Options options;
        options.size = {1280, 720};
        Driver game(options);
        const bool new_player = target.scene == "Helplevel1";
        settings::set_text("Isnotshown", new_player ? "false" : "true");
        game.set_drawing(true);
        const std::string road[]{first_scene, "Premenu", new_player ? "Helplevel1" : "Menu", from_scene, target.scene};
        for (std::size_t step = 0; step < std::size(road); ++step) {
            const std::string& scene = road[step];
            if (scene == from_scene) {
                game.wait(1);  // the player looks at the menu before choosing
                target.choose_level();
                Loading::open(target.scene);
            }
            const Road taken = road_to(game, scene);
            if (scene == "Premenu") state.counters["splash_ms"] = taken.before_ms;
            if (step > 0 && road[step - 1] == from_scene) state.counters["card_ms"] = taken.before_ms;
            if (scene == target.scene) {
                state.counters["first_ms"] = taken.first_ms;
                break;
            }
        }
    }
}

/// Runs this program again for the target's first load alone, and gives what it measured.
std::map<std::string, double> first_load_apart(const Target& target) {
    int answer[2];
    if (pipe(answer) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, answer[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, answer[0]);
    posix_spawn_file_actions_addclose(&actions, answer[1]);
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string format = "--benchmark_format=json", filter = "--benchmark_filter=^first_load/";
    char* arguments[] = {const_cast<char*>(program.c_str()), format.data(), filter.data(), nullptr};
    std::vector<std::string> variables{fmt::format("{}={}", alone_variable, target.name)};
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    std::vector<char*> environment;
    for (std::string& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);
    pid_t child = 0;
    const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    close(answer[1]);
    if (failed) {
        close(answer[0]);
        throw std::runtime_error("can't start " + program);
    }
    std::string report;
    char chunk[4096];
    for (ssize_t count; (count = read(answer[0], chunk, sizeof chunk)) > 0;) report.append(chunk, std::size_t(count));
    close(answer[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(fmt::format("the first load of {} failed", target.name));
    const auto parsed = nlohmann::json::parse(report, nullptr, false);
    if (parsed.is_discarded() || parsed["benchmarks"].empty() || !parsed["benchmarks"][0].contains("first_ms"))
        throw std::runtime_error(fmt::format("the first load of {} gave no time", target.name));
    std::map<std::string, double> measured;
    for (const char* counter : {"first_ms", "splash_ms", "card_ms"})
        if (parsed["benchmarks"][0].contains(counter))
            measured[counter] = parsed["benchmarks"][0][counter].get<double>();
    return measured;
}

void scene_load(benchmark::State& state, const Target& target) {
    std::map<std::string, double> first;
    try {
        first = first_load_apart(target);
    } catch (const std::runtime_error& fault) {
        return state.SkipWithError(fault.what());
    }

    Options options;
    options.size = {1280, 720};
    Driver game(options);
    settings::set_text("Isnotshown", "true");  // past the tutorials
    game.until_scene("Menu", 60);
    display::open_hidden();
    target.choose_level();

    std::vector<double> builds, totals;
    for (auto _ : state) {
        const Load measured = load(game, target.scene);
        builds.push_back(measured.build_ms);
        totals.push_back(measured.total_ms);
    }
    for (const auto& [counter, milliseconds] : first) state.counters[counter] = milliseconds;
    state.counters["build_ms"] = median(builds);
    state.counters["median_ms"] = median(totals);
    state.SetLabel("target: 300 ms");
}

/// The game's own scenes, and each mission scene once for every layout that it has.
std::vector<Target> targets() {
    std::vector<Target> all;
    for (const char* scene : {first_scene, "Premenu", "Loading", "Helplevel1", "Helplevel2", "Menu", "Levelcomplete",
                              "Prototype", "Picker", "Movie"})
        all.push_back({scene, scene});
    for (const Layout& layout : all_layouts())
        all.push_back({fmt::format("LEVEL{}_layout{}", layout.theme, layout.number),
                       fmt::format("LEVEL{}", layout.theme), &layout});
    return all;
}

const bool registered = [] {
    const char* alone = std::getenv(alone_variable);
    for (const Target& target : targets()) {
        if (!alone) {
            benchmark::RegisterBenchmark(("scene_load/" + target.name).c_str(), scene_load, target)
                ->Iterations(loads)
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond);
        } else if (target.name == alone) {
            benchmark::RegisterBenchmark(("first_load/" + target.name).c_str(), first_load_alone, target)
                ->Iterations(1)
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

}  // namespace
