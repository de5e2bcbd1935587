// What a frame of a fight costs, without the drawing.

#include <benchmark/benchmark.h>

#include "content/enemies/soldiers.h"
#include "content/missions/mission_scene.h"
#include "enemies/moveai.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scenes.h"
#include "player/player.h"

namespace {

constexpr int measured_frames = 30 * game_time::frames_per_second;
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

void combat_frame(benchmark::State& state) {
    const int soldiers = static_cast<int>(state.range(0));
    Player::Availableinitialhealth = 1e6;  // the fight must outlast the measurement
    scenes::add("Fight", [] { build_mission_scene(1); });
    scenes::load("Fight");
    engine::run_frame();
    add_soldiers(soldiers);
    MoveAI::Isattacking = true;
    for (int frame = 0; frame < warm_up_frames; ++frame) {
        game_time::set_scale(1);  // the mission's text would stop the clock
        engine::run_frame();
    }

    for (auto _ : state) engine::run_frame();
    state.SetLabel("target: " + std::to_string(soldiers / 20) + " ms");
    engine::shut_down();
}

BENCHMARK(combat_frame)->Arg(20)->Arg(200)->Iterations(measured_frames)->Unit(benchmark::kMillisecond);

}  // namespace
