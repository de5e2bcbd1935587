/*
 * Starts the game and moves it on one frame at a time, with `frame` as the single place where the
 * engine runs. Waiting, touching, dragging and listening all come down to counted frames, and time
 * is worked out from that count, not from how long the machine took. Input is fed first and seen
 * by the frame that follows. What can't be done is thrown as a `Failure`.
 */
#include "playtest/driver.h"

#include <fmt/core.h>

#include <filesystem>
#include <thread>
#include <utility>

#include "app/launch.h"
#include "content/content.h"
#include "platform/audio/audio.h"
#include "platform/audio/sound.h"
#include "platform/device/device.h"
#include "platform/device/download.h"
#include "platform/device/wall_clock.h"
#include "platform/engine.h"
#include "platform/input/feed.h"
#include "platform/render/display.h"
#include "platform/render/screen.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scenes.h"
#include "playtest/tool_scenes.h"

namespace {

// Rounds to whole frames, so a time shorter than half a frame gives none.
int frames_in(float duration) { return round_to_int(duration * game_time::frames_per_second); }

std::string make_temporary_folder() {
    std::string path = std::filesystem::temp_directory_path() / "coldbore-XXXXXX";
    // `mkdtemp` writes the name it chose over the X's in this very string, which is then returned.
    if (!mkdtemp(path.data())) throw Failure("can't make a temporary folder");
    return path;
}

double time_of(const std::string& text) {
    if (const auto time = wall_clock::from_text(text)) return *time;
    throw Failure(fmt::format("\"{}\" is no date and time", text));
}

}  // namespace

// The clock's text is read first, so a bad one throws before a folder is made or anything is
// launched.
Driver::Driver(Options options, const std::string& clock) : clock_at_launch_(time_of(clock)) {
    if (options.data_folder.empty()) options.data_folder = temporary_folder_ = make_temporary_folder();
    // The game's date moves with the frames, however fast they run, and `move_clock` shifts it
    // through `clock_at_launch_`. The function keeps `this`, so the clock must not be asked once
    // the driver is gone.
    wall_clock::replace(
        [this] { return clock_at_launch_ + static_cast<double>(game_time::frame()) / game_time::frames_per_second; });
    screen::set_window_size(options.size);
    register_tool_scenes();
    launch(options);
}

Driver::~Driver() {
    engine::shut_down();
    audio::close();
    display::close();
    std::error_code ignored;
    // Empty when the caller named a data folder, which is then left alone. The error code keeps
    // file errors from throwing, as an exception that leaves a destructor ends the program.
    if (!temporary_folder_.empty()) std::filesystem::remove_all(temporary_folder_, ignored);
}

void Driver::frame() {
    if (device::quitting()) throw Failure("the game has quit");
    // A server answers in real time, so the frames keep to it while one is asked.
    if (Download::any_running()) std::this_thread::sleep_for(std::chrono::duration<float>(game_time::real_delta));
    engine::run_frame();
    if (drawing_) {
        display::draw();
        display::finish();
    }
    if (on_frame) on_frame();
}

void Driver::wait(float duration) {
    // Stops without a failure once the game quits, unlike `frame`, which throws.
    for (int left = frames_in(duration); left > 0 && !device::quitting(); --left) frame();
}

float Driver::elapsed() const { return static_cast<float>(game_time::frame()) / game_time::frames_per_second; }

float Driver::until(const std::function<bool()>& condition, float limit, std::string_view what) {
    int frames = 0;
    // The condition is tested before the first frame, so one that already holds gives 0 and runs
    // none.
    for (; !condition(); ++frames) {
        if (frames >= frames_in(limit)) throw Failure(fmt::format("waited {} s for {}", limit, what));
        frame();
    }
    return static_cast<float>(frames) / game_time::frames_per_second;
}

float Driver::until_scene(std::string_view name, float limit) {
    return until([&] { return scenes::current() == name; }, limit, fmt::format("the scene {}", name));
}

float Driver::until_shown(std::string_view name, float limit) {
    return until([&] { return sight::is_shown(name); }, limit, fmt::format("{} to be shown", name));
}

float Driver::until_touchable(std::string_view name, float limit) {
    const auto touchable = [&] {
        // Looked up anew for each test, since the object may not exist until later.
        const Ref<Object> target = sight::find(name);
        return target && sight::is_shown(*target) && sight::touch_place_of(*target);
    };
    return until(touchable, limit, fmt::format("{} to be touchable", name));
}

void Driver::open(const std::string& scene) {
    if (!scenes::exists(scene)) throw Failure("there is no scene " + scene);
    const auto starting_up = [] {
        return scenes::current().empty() || scenes::current() == first_scene || scenes::current() == "Premenu";
    };
    // At start-up the scene is reached by running on until the game has left its opening scenes;
    // later it can be loaded directly.
    if (starting_up()) {
        scenes::divert_load_from("Premenu", scene);
        until([&] { return !starting_up(); }, 30, "start-up");
    } else {
        scenes::load(scene);
        frame();
    }
}

Object& Driver::object(std::string_view name) {
    if (const Ref<Object> found = sight::find(name)) return *found;
    throw Failure(fmt::format("there is no object {}", name));
}

void Driver::hold(Object& target, float duration) {
    const auto place = sight::touch_place_of(target);
    if (!place) throw Failure(fmt::format("a touch would not reach {}", target.path()));
    tap_at(*place, duration);
}

void Driver::tap_at(Vec2 place, float duration) {
    touch(0, place);
    // `touch` has already run one frame, so a hold of five frames waits four more. Even a duration
    // of zero keeps the finger down for that one frame.
    wait(duration - game_time::real_delta);
    lift(0);
}

void Driver::touch(int finger, Vec2 place) {
    input::feed_touch(finger, place * screen::size());
    frame();
}

void Driver::lift(int finger) {
    input::feed_lift(finger);
    // Goes through `wait` and not `frame`, so a tap that quits the game doesn't fail here.
    wait(game_time::real_delta);
}

void Driver::drag(Vec2 from, Vec2 to, float duration) {
    // At least one step, which avoids dividing by zero and makes sure that both ends are touched.
    // Ten steps make eleven touches, with the sixth halfway.
    const int steps = std::max(1, frames_in(duration));
    for (int step = 0; step <= steps; ++step) touch(0, glm::mix(from, to, static_cast<float>(step) / steps));
    lift(0);
}

void Driver::key(const std::string& name) {
    // Press and release get a frame each, so the game sees them apart.
    for (const bool down : {true, false}) {
        input::feed_key(name == "back" ? "Escape" : name, down);
        wait(game_time::real_delta);
    }
}

Loudness Driver::listen(float duration) {
    if (!std::exchange(listening_, true)) audio::open_loopback();
    Loudness heard;
    double energy = 0, count = 0;
    for (int left = frames_in(duration); left > 0; --left) {
        frame();
        // Takes as many samples as one frame lasts, which keeps the sound in step with the game.
        for (const float sample : audio::mix(sample_rate / game_time::frames_per_second)) {
            heard.peak = std::max(heard.peak, std::abs(sample));
            energy += sample * sample;
            ++count;
        }
    }
    heard.rms = count > 0 ? static_cast<float>(std::sqrt(energy / count)) : 0;
    return heard;
}

void Driver::open_display() {
    if (!display::is_open()) display::open_hidden();
    if (scenes::current().empty()) frame();
}

void Driver::shot(const std::string& file) {
    open_display();
    if (!display::save_screenshot(file)) throw Failure("can't write " + file);
}

void Driver::set_drawing(bool on) {
    // Opened before the flag is set, because `frame` draws whenever it is on. Turning drawing off
    // leaves the display open.
    if (on && !display::is_open()) display::open_hidden();
    drawing_ = on;
}
