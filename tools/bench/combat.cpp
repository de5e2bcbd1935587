// What a frame of a fight costs: without the drawing, and drawn in each layout.

#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include "content/content.h"
#include "content/enemies/soldiers.h"
#include "content/missions/layout.h"
#include "content/missions/mission_scene.h"
#include "drawn_frames.h"
#include "enemies/moveai.h"
#include "levelmap/levelselection.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/render/display.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scenes.h"
#include "player/player.h"
#include "playtest/sight.h"

namespace {

constexpr int measured_frames = 30 * game_time::frames_per_second;
constexpr int drawn_frames = 120;
/// Long enough for all to have reacted to the alert.
constexpr int warm_up_frames = 10 * game_time::frames_per_second;

void add_soldiers(int count) {
    Random places;
    const Vec3 player = Player::Mee->object().position();
    for (int present = scenes::all<MoveAI>().count(); present < count; ++present) {
        const Vec3 place = player + Vec3{places.real(-3, 5), 0, places.real(16, 54)};
        scenes::spawn(soldier_template(Outfit::rifleman), place).get<MoveAI>()->Stayhere = true;
    }
}

/// Opens the theme's mission scene with the selected layout, fills it up to `soldiers`, and alerts them all.
void start_fight(int theme, int soldiers) {
    Player::Availableinitialhealth = 1e6;  // the fight must outlast the measurement
    scenes::add("Fight", [theme] { build_mission_scene(theme); });
    scenes::load("Fight");
    engine::run_frame();
    add_soldiers(soldiers);
    MoveAI::Isattacking = true;
    for (int frame = 0; frame < warm_up_frames; ++frame) {
        game_time::set_scale(1);  // the mission's text would stop the clock
        engine::run_frame();
    }
}

void combat_frame(benchmark::State& state) {
    const int soldiers = static_cast<int>(state.range(0));
    start_fight(1, soldiers);
    for (auto _ : state) engine::run_frame();
    // The scene's hash after the run tells whether a faster build still plays the same fight.
    state.SetLabel(fmt::format("target: {} ms, hash {:016x}", soldiers / 20, sight::scene_hash()));
    engine::shut_down();
}

/// The layout's own soldiers, as a player meets them.
void drawn_combat(benchmark::State& state, const Layout* layout) {
    register_content();  // so that the mission can end as it would in the game
    open_screen();
    Levelselection::Selectedlevel = layout->number;
    Levelselection::Selectedthemenumber = layout->theme;
    start_fight(layout->theme, 0);
    if (scenes::current() == "Fight") {
        measure_drawn_frames(state);
    } else {
        state.SkipWithError("the alert ends this mission");
    }
    engine::shut_down();
    display::close();
}

BENCHMARK(combat_frame)->Arg(20)->Arg(200)->Iterations(measured_frames)->Unit(benchmark::kMillisecond);

const bool registered = [] {
    for (const Layout& layout : all_layouts())
        benchmark::RegisterBenchmark(fmt::format("drawn_combat/LEVEL{}_layout{}", layout.theme, layout.number).c_str(),
                                     drawn_combat, &layout)
            ->Iterations(drawn_frames)
            ->MeasureProcessCPUTime()
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
