// What one frame costs. Each row's label gives its target.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "drawn_frames.h"
#include "platform/engine.h"
#include "platform/render/display.h"
#include "platform/render/screen.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scenes.h"
#include "playtest/site_scenes.h"

namespace {

constexpr int inactive_objects = 10'000;
// At most inactive_objects, because the calls go to the first of those objects.
constexpr int pending_calls = 1'000;
constexpr int idle_frames = 100'000;
constexpr int drawn_frames = 600;
/// The first frames build shaders and the shadows of the scenery.
constexpr int warm_up_frames = 30;

/// Has work for every frame, were it active, and can wait for a call that is not due while it is measured.
class Sleeper : public Behaviour {
public:
    // The wait is twice the measured run: 200,000 steps of real_delta, while about 100,000 frames
    // follow the setting of the alarm. The extra `later` spreads the due times, so the calls do
    // not all wait for one moment.
    void set_alarm(float later) { after(2 * idle_frames * game_time::real_delta + later, &Sleeper::wake); }

private:
    void on_frame() override { object().move_by(axis::up); }
    void wake() { object().set_active(true); }
};

// The load is only a request. The frame after it builds the scene, so what a caller creates next
// lands in the new scene.
void open(std::string_view scene) {
    scenes::load(scene);
    engine::run_frame();
}

void run_idle_frames(benchmark::State& state, int objects, int calls) {
    scenes::add("Empty", [] {});
    open("Empty");
    for (int i = 0; i < objects; ++i) {
        auto& sleeper = scenes::create("Sleeper").add<Sleeper>();
        if (i < calls) sleeper.set_alarm(float(i));
        // Switched off after the alarm is set but before a frame runs, so on_frame gets no turn
        // and the call waits on an inactive object.
        sleeper.object().set_active(false);
    }
    engine::run_frame();
    for (auto _ : state) engine::run_frame();
    engine::shut_down();
}

void empty_frame(benchmark::State& state) { run_idle_frames(state, 0, 0); }

void frame_with_inactive_objects(benchmark::State& state) {
    run_idle_frames(state, inactive_objects, pending_calls);
    state.SetLabel("target: under 50 us more than an empty frame");
}

void drawn_shipyard_patrol(benchmark::State& state) {
    open_screen();
    register_site_scenes();
    open("ShipyardPatrol");
    measure_drawn_frames(state);
    engine::shut_down();
    display::close();
}

}  // namespace

void open_screen() {
    screen::set_window_size({1280, 720});
    screen::fit_to_window();
    display::open_hidden();
}

DrawnFrame drawn_frame() {
    using Clock = std::chrono::steady_clock;
    const auto milliseconds_since = [](Clock::time_point start) {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    const auto start = Clock::now();
    engine::run_frame();
    display::draw();
    // Read before finish() waits for the driver, so handed_ms is never more than ms.
    const double handed = milliseconds_since(start);
    display::finish();
    return {milliseconds_since(start), handed};
}

// Needs at least one iteration, since the median picks from the collected times and the averages
// divide by their number.
void measure_drawn_frames(benchmark::State& state) {
    for (int i = 0; i < warm_up_frames; ++i) drawn_frame();
    std::vector<double> times;
    double handed_ms = 0;
    Handed seen, shadows;
    for (auto _ : state) {
        const DrawnFrame frame = drawn_frame();
        times.push_back(frame.ms);
        handed_ms += frame.handed_ms;
        seen += display::last_handed().seen;
        shadows += display::last_handed().shadows;
    }
    std::ranges::sort(times);
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["handed_ms"] = handed_ms / double(times.size());
    // Multiplied before it is divided, as 99 / 100 is 0 in whole numbers. 600 frames give index
    // 594, with five times above it; 120 give 118, with one above.
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    // What each frame hands to the driver, on average.
    const auto per_frame = [&](std::size_t total) { return benchmark::Counter(double(total) / double(times.size())); };
    state.counters["draws"] = per_frame(seen.draws);
    state.counters["triangles"] = per_frame(seen.triangles);
    state.counters["programs"] = per_frame(seen.programs);
    // The run's total is cut to whole kilobytes before it is averaged, so less than one is lost
    // over all frames together.
    state.counters["uploaded_kb"] = per_frame(seen.uploaded_bytes / 1024);
    state.counters["shadow_draws"] = per_frame(shadows.draws);
    state.counters["shadow_triangles"] = per_frame(shadows.triangles);
    state.SetLabel("target: 16 ms on 8 cores");
}

namespace {

// The count is fixed because set_alarm reckons with idle_frames: a much longer run would reach the
// alarms and wake the sleepers.
BENCHMARK(empty_frame)->Iterations(idle_frames)->Unit(benchmark::kMicrosecond);
BENCHMARK(frame_with_inactive_objects)->Iterations(idle_frames)->Unit(benchmark::kMicrosecond);
// The CPU column counts every thread, since a software driver fills its pixels on all cores.
BENCHMARK(drawn_shipyard_patrol)
    ->Iterations(drawn_frames)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
