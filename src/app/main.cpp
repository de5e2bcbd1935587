/*
 * Takes the program from its command line to its exit: options, set-up, window, audio, then a loop
 * that ties game frames of fixed length to a steady clock and draws once per pass. A
 * std::runtime_error during set-up is logged and ends the program before the loop is reached.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <random>
#include <thread>

#include "app/launch.h"
#include "platform/audio/audio.h"
#include "platform/device/desktop.h"
#include "platform/device/device.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render/display.h"
#include "platform/scene/game_time.h"

namespace {

/// A slow machine skips drawing, never game frames, unless it falls further behind than this.
constexpr int most_frames_per_drawing = 6;

void run_until_closed() {
    using Clock = std::chrono::steady_clock;
    constexpr auto frame_length = std::chrono::nanoseconds(1'000'000'000 / game_time::frames_per_second);

    auto next_frame = Clock::now();
    while (!device::quitting()) {
        std::this_thread::sleep_until(next_frame);
        const desktop::WindowState window = desktop::pump_events();
        if (window == desktop::WindowState::closed) return;

        // Like a phone's app in the background, a minimised game stands still.
        if (window == desktop::WindowState::minimised) {
            // Counting from now drops the time spent minimised, so no burst of late frames
            // follows, and the window is polled only once in five frame lengths.
            next_frame = Clock::now() + 5 * frame_length;
            continue;
        }
        // Runs the frames that have come due. If the clock is 3 frame lengths past next_frame, 4
        // frames run, as the one due right now counts too.
        for (int frames = 0; frames < most_frames_per_drawing && next_frame <= Clock::now(); ++frames) {
            engine::run_frame();
            next_frame += frame_length;
        }
        // Forgets any lag beyond one frame. At 10 lengths behind, six frames run and 4 lengths
        // remain; this cuts them to 1, so the game slows down instead of chasing lost time.
        next_frame = std::max(next_frame, Clock::now() - frame_length);
        display::draw();
    }
}

}  // namespace

int main(int count, char** arguments) {
    Options options;
    CLI::App command("Coldbore, a touch shooter", "coldbore");
    declare_options(command, options);
    if (const auto status = parse_arguments(command, count, arguments)) return *status;
    if (options.data_folder.empty()) options.data_folder = desktop::data_folder("coldbore");
    // Only a seed that was left out is drawn at random; an explicit 0 is kept, because the
    // optional then holds a value.
    if (!options.seed) options.seed = std::random_device{}();

    try {
        device::setup().browser = desktop::open_in_browser;
        launch(options);
        display::open("Coldbore", options.size);
    } catch (const std::runtime_error& fault) {
        logs::error("{}", fault.what());
        return EXIT_FAILURE;
    }
    audio::open_device();

    run_until_closed();

    engine::shut_down();
    audio::close();
    display::close();
    return EXIT_SUCCESS;
}
