/*
 * Adds each touch's movement to a target heading and pitch, then eases the object's rotation
 * towards them late in the frame. on_enable takes the starting angles from Camfollow, and on_start
 * centres the heading limits on the player. Ishold links the parts: a new touch sets it, and a
 * delayed Makefalse clears it.
 */
#include "presentation/camrotate.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/game_time.h"
#include "player/player.h"
#include "presentation/camfollow.h"

namespace {

constexpr float heading_range = 100;
constexpr float pitch_range = 50;
constexpr float turn_rate = 3;
/// A touch is a drag while its movement differs from that of its first frame by more than this.
constexpr float drag_threshold = 0.2f;
/// How long the view goes on settling after the last finger has lifted.
constexpr float settling_time = 1;

float degrees_per_pixel(float field_of_view) {
    // A field of view of 60 gives 0.3 degrees per pixel, 25 gives 0.02 and 10 gives 0.05.
    const bool fine_aim = field_of_view <= 5 || (field_of_view > 20 && field_of_view <= 30);
    return fine_aim ? 0.02f : field_of_view / 200;
}

}  // namespace

float Camrotate::ClampAngle(float angle, float min, float max) { return Camfollow::ClampAngle(angle, min, max); }

void Camrotate::on_enable() {
    cancel_all();
    const auto orbit = Camfollow::Mee;
    if (orbit) object().set_local_rotation(orbit->object().local_rotation());
    if (!Player::Mee) return;
    _player = Player::Mee;
    if (!orbit) return;
    rotationX = orbit->x;
    // The sign flips because this pitch is positive upwards; on_late_frame flips it back when it
    // builds the rotation.
    rotationY = -orbit->y;
}

void Camrotate::on_start() {
    Diff = 0;
    input::set_multi_touch(true);
    if (Player::Mee) {
        const float heading = Player::Mee->object().angles().y;
        // A heading of 30 gives minX 130 and maxX -70, which is why follow passes maxX as the
        // lower bound.
        minX = heading + heading_range;
        maxX = heading - heading_range;
    }
    camweaponcam = Camweapon->get<Camera>();
    Multiplier = Camfollow::aspect_multiplier(DefaultRes);
}

void Camrotate::on_late_frame() {
    if (_player->Isplayerdead || _player->Istimeout) return;
    for (const Touch& touch : input::touches()) {
        if (touch.phase == TouchPhase::began) {
            Ishold = true;
            drag_start_ = touch.movement;
        }
        // Any touch withdraws the pending Makefalse, so a finger put down while the view settles
        // keeps it live.
        cancel(&Camrotate::Makefalse);
        if (Ishold) follow(touch);
        if (touch.lifted()) after(settling_time, &Camrotate::Makefalse);
    }
    if (!Ishold) return;
    const Quat goal = rotation_of({-rotationY, rotationX, 0});
    object().set_rotation(blend(object().rotation(), goal, turn_rate * game_time::delta()));
}

void Camrotate::follow(const Touch& touch) {
    const Vec2 movement = touch.movement * Multiplier;
    const Vec2 change = glm::abs(movement - drag_start_);
    Diff = change.x > drag_threshold || change.y > drag_threshold ? Camfollow::dragged : 0;

    const Vec2 turn = movement * degrees_per_pixel(camweaponcam->field_of_view);
    rotationX = glm::clamp(rotationX + turn.x, maxX, minX);
    rotationY = glm::clamp(rotationY + turn.y, -pitch_range, pitch_range);
}
