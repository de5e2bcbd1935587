#pragma once

#include <functional>
#include <stdexcept>

#include "app/options.h"
#include "playtest/sight.h"

/// What was asked of the driver can't be done.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Loudness {
    float peak = 0;
    float rms = 0;
};

/// Runs the real game with no window, as fast as it can. One for each process.
/// Times are seconds of real time, and places are fractions of the screen from its bottom left.
class Driver {
public:
    /// Without a data folder it uses a temporary one. No frame runs yet.
    explicit Driver(Options options = {}, const std::string& clock = "2030-01-31T12:00:00");
    ~Driver();
    Driver(const Driver&) = delete;

    void frame();
    void wait(float duration);
    /// Real time since launch.
    float elapsed() const;
    /// Runs until a condition holds, and gives the time that took. Fails after `limit`, naming `what`.
    float until(const std::function<bool()>& condition, float limit = 30, std::string_view what = "the condition");
    float until_scene(std::string_view name, float limit = 30);
    float until_shown(std::string_view object, float limit = 30);
    float until_touchable(std::string_view object, float limit = 30);
    /// Runs through start-up if that has not happened, then loads a scene and runs its first frame.
    void open(const std::string& scene);

    /// The object of that name or end of a path; fails if there is none.
    Object& object(std::string_view name);

    /// These fail if a ray at the object's place would not reach it.
    void tap(std::string_view name) { tap(object(name)); }
    void tap(Object& target) { hold(target, tap_length); }
    void hold(Object& target, float duration);
    void tap_at(Vec2 place, float duration = tap_length);
    /// Puts down or moves a finger, or lifts it; one frame.
    void touch(int finger, Vec2 place);
    void lift(int finger);
    void drag(Vec2 from, Vec2 to, float duration);
    /// Presses and releases "back" or a key by its SDL name.
    void key(const std::string& name);

    void move_clock(double seconds) { clock_at_launch_ += seconds; }
    Loudness listen(float duration);
    void shot(const std::string& file);
    /// While on, every frame is drawn and finished.
    void set_drawing(bool on);
    /// Called after every frame.
    std::function<void()> on_frame;

    static constexpr float tap_length = 0.05f;

private:
    void open_display();

    std::string temporary_folder_;
    double clock_at_launch_;
    bool drawing_ = false;
    bool listening_ = false;
};
