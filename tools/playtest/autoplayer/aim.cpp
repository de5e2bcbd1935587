#include "playtest/autoplayer/aim.h"

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/game_time.h"

namespace {

constexpr Vec2 thumb_rest{0.45f, 0.55f};
constexpr float thumb_reach = 0.2f;
constexpr float fastest_drag = 0.02f;  // of the screen in a frame
constexpr float frames_of_lag = 19;    // the view closes a twentieth of its gap in each frame

/// Heading to the right and pitch upwards: the ways a drag turns the view.
Vec2 angles_along(Vec3 direction) {
    return glm::degrees(
        Vec2{std::atan2(direction.x, direction.z), std::atan2(direction.y, std::hypot(direction.x, direction.z))});
}

Vec2 turn_between(Vec2 from, Vec2 to) { return {signed_angle(to.x - from.x), to.y - from.y}; }

}  // namespace

void Aim::steer(const Camera& view, Vec3 point) {
    Object& eye = view.object();
    const Vec2 angles = angles_along(eye.root().child("Fpssetup")->forward());
    const bool watched = last_frame_ == game_time::frame() - 1;
    const Vec2 drift = watched ? turn_between(last_angles_, angles) * frames_of_lag : Vec2(0);
    last_angles_ = angles;
    last_frame_ = game_time::frame();

    if (thumb_ && glm::distance(*thumb_, thumb_rest) > thumb_reach) return let_go();
    if (thumb_) {
        const Vec2 miss = turn_between(angles + drift, angles_along(point - eye.position()));
        const Vec2 drag = miss / view.field_of_view * 0.2f / Vec2(screen::aspect(), 1);
        *thumb_ += glm::clamp(drag, -fastest_drag, fastest_drag);
    } else {
        thumb_ = thumb_rest;
    }
    game_.touch(0, *thumb_);
}

void Aim::let_go() {
    if (!thumb_) return;
    thumb_.reset();
    game_.lift(0);
}
