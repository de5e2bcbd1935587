/*
 * Moves and turns objects in two ways. Paired methods start a tween and book each other by timer,
 * so the pair alternates without end, while the frame handlers set positions and headings
 * directly.
 */
#include "presentation/motion_effects.h"

#include <cctype>
#include <stdexcept>

#include "platform/input/input.h"
#include "platform/scene/game_time.h"
#include "platform/tween/tween.h"

namespace {

constexpr float swing_rest = 0.5f;
constexpr float far_end_of_road = 1636;

Vec3 axis_named(const std::string& name) {
    // A name of any length but one becomes 0 and throws like an unknown letter; 'Z' and 'z' are
    // the same.
    switch (name.size() == 1 ? std::tolower(static_cast<unsigned char>(name[0])) : 0) {
        case 'x': return axis::right;
        case 'y': return axis::up;
        case 'z': return axis::forward;
        default: throw std::invalid_argument("\"" + name + "\" names no axis");
    }
}

}  // namespace

void camera::CamMoving() { drift_to(-1.4f, &camera::CamMoving2); }

void camera::CamMoving2() { drift_to(-1.2f, &camera::CamMoving); }

void camera::drift_to(float z, void (camera::*next)()) {
    // Only the first 2 of the 80 seconds run before the opposite move is started.
    tween::move(camPostion, {.z = z, .time = 80, .ease = Ease::linear});
    after(2, next);
}

void Rotateobj::swing(float degrees, void (Rotateobj::*next)()) {
    // A new enabling starts a fresh chain, so the booked call of the old one has to go first.
    cancel_all();
    tween::rotate_by(
        object(), {.to = axis_named(Axisname) * degrees, .time = Timevalue, .delay = Delayvalue, .ease = Ease::linear});
    after(Timevalue + Delayvalue + swing_rest, next);
}

void Pingpong::on_start() {
    tween::rotate_by(
        object(),
        {.to = axis_named(Axis) * -360.0f, .time = timetofinish, .ease = Ease::linear, .loop = Loop::restart});
}

void Pingpong::flip_to(float heading, void (Pingpong::*next)()) {
    tween::rotate(object(), {.y = heading, .time = 1, .ease = Ease::out_expo});
    after(1, next);
}

void LoopingPath::on_frame() {
    // The step is per frame and takes no account of the time scale, so a pause has to be checked
    // here.
    if (game_time::scale() == 0) return;
    for (const auto& segment : {Ref(object()), path2, path3, path4}) {
        Vec3 place = segment->position() - offset;
        // With a step of 0.05, a segment at z 0.03 comes to -0.02 and reappears at 1636.
        if (place.z < 0) place.z = far_end_of_road;
        segment->set_position(place);
    }
}

void Newcam::on_frame() {
    object().look_at(Target->position());
    if (input::pointer_held()) Target->set_position({input::pointer(), 0});
}
