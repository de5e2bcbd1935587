// How long each scene of the game takes to load: from the request to the end of its first drawn frame, at 1280x720,
// and how much of that is building it, in the frame's run.

#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "content/content.h"
#include "content/missions/layout.h"
#include "levelmap/levelselection.h"
#include "platform/device/settings.h"
#include "platform/render/display.h"
#include "platform/scene/scenes.h"
#include "playtest/driver.h"

namespace {

constexpr int loads = 5;
/// Each load is measured from a small scene, as the loading screen hands over.
constexpr const char* from_scene = "Loading";

using Clock = std::chrono::steady_clock;

double milliseconds_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void draw() {
    display::draw();
    display::finish();
}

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

/// `layout` is the one that a mission scene shows; null for the other scenes.
void scene_load(benchmark::State& state, const std::string& scene, const Layout* layout) {
    Options options;
    options.size = {1280, 720};
    Driver game(options);
    settings::set_text("Isnotshown", "true");  // past the tutorials
    game.until_scene("Menu", 60);
    display::open_hidden();
    if (layout) {
        Levelselection::Selectedlevel = layout->number;
        Levelselection::Selectedthemenumber = layout->theme;
    }

    std::vector<double> builds, totals;
    for (auto _ : state) {
        const Load measured = load(game, scene);
        builds.push_back(measured.build_ms);
        totals.push_back(measured.total_ms);
    }
    // The first load also makes the scene's shaders and pictures.
    state.counters["first_ms"] = totals.front();
    state.counters["build_ms"] = median(builds);
    state.counters["median_ms"] = median(totals);
    state.SetLabel("target: 300 ms");
}

/// The game's own scenes, and each mission scene once for every layout that it has.
void add(const std::string& name, const std::string& scene, const Layout* layout = nullptr) {
    benchmark::RegisterBenchmark(("scene_load/" + name).c_str(), scene_load, scene, layout)
        ->Iterations(loads)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

const bool registered = [] {
    for (const char* scene : {first_scene, "Premenu", "Loading", "Helplevel1", "Helplevel2", "Menu", "Levelcomplete",
                              "Prototype", "Picker", "Movie"})
        add(scene, scene);
    for (const Layout& layout : all_layouts())
        add(fmt::format("LEVEL{}_layout{}", layout.theme, layout.number), fmt::format("LEVEL{}", layout.theme),
            &layout);
    return true;
}();

}  // namespace
