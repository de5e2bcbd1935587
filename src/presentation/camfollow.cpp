/*
 * Turns finger drags into orbit angles during the frame, and moves the camera in the late frame by
 * whichever player states hold. Rotatearound adds touches to x, y and distance, and ease_to_orbit
 * makes a rotation and an offset of them; the offset is kept in Resetpos for the glide behind the
 * player. Timed flags choose between that glide and easing back to the orbit. The steps read
 * _player unchecked, so on_enable must have found a player first.
 */
#include "presentation/camfollow.h"

#include <algorithm>

#include "flow/leveltarget.h"
#include "flow/uicontrol.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/render/screen.h"
#include "platform/scene/game_time.h"
#include "player/checkwaypoints.h"
#include "player/disablecollider.h"
#include "player/player.h"
#include "presentation/level1help.h"
#include "presentation/level2help.h"

namespace {

constexpr float drag_speed = 60;
constexpr float degrees_per_pixel = 0.25f * 0.02f;  // at a speed of 1
/// A touch is a drag once its movement differs from that of its first frame by more pixels than this.
constexpr float drag_threshold = 0.45f;
/// A unit of mouse movement is ten pixels.
constexpr float mouse_units_per_pixel = 0.1f;
constexpr float wheel_zoom = 5;
constexpr float heading_range = 90;
constexpr float height_above_target = 0.3f;
/// The layers that pull the camera in when they come between it and the player.
constexpr LayerMask occluding_layers = ~mask_of(0, 9, 10, 11, 12, 13, 14);

constexpr int look_lesson = 1;  // of the first tutorial
constexpr int move_lesson = 4;  // of the second

float to_thousandths(float value) { return static_cast<float>(round_to_int(value * 1000)) / 1000; }

// Each lifted touch calls this, so the test for the current lesson keeps later touches from
// advancing the tutorial again.
void finish_look_lesson() {
    const auto tutorial = Level1help::Mee;
    if (tutorial && tutorial->Helpcount == look_lesson && !tutorial->Isnow) tutorial->Checkhelp(look_lesson + 1);
}

}  // namespace

// With limits of -20 and 80, 370 becomes 10 and stays, while 800 becomes 440 and is cut to 80.
float Camfollow::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

// A 1920 by 1080 screen against a design of 1200 by 800 gives 1.778 / 1.5, about 1.185, so drags
// turn the camera that much further.
float Camfollow::aspect_multiplier(Vec2 design) {
    return to_thousandths(screen::aspect()) / to_thousandths(design.x / design.y);
}

void Camfollow::on_enable() {
    if (Player::Mee) _player = Player::Mee;
    limit_heading();
}

void Camfollow::on_start() {
    // Replaces the speeds set in the declaration, so changing those has no effect once the camera
    // has started.
    xSpeed = ySpeed = drag_speed;
    if (const auto body = object().get<Body>()) body->max_spin = 0;
    Targetobj = _player->object();
    Multiplier = aspect_multiplier(DefaultRes);
}

void Camfollow::on_frame() {
    const Player& player = *_player;
    if (player.Isplayerdead || player.Istimeout || game_time::scale() <= 0) return;
    // In the second tutorial the camera ignores touches until the lesson on moving is reached.
    if (Level2help::Mee && Level2help::Mee->Helpcount < move_lesson) return;

    for (const Touch& touch : input::touches()) {
        if (touch.phase == TouchPhase::began && !player.Isrunning && !player.Isbombplanting && !player.Isbombplace) {
            Isclicked = true;
            // Diff is cleared when a new touch begins, not when one lifts, so the release can
            // still be told from a tap.
            Diff = 0;
            drag_start_ = touch.movement;
        }
        if (Isclicked) {
            const Vec2 change = glm::abs(touch.movement - drag_start_);
            if (change.x > drag_threshold || change.y > drag_threshold) Diff = dragged;
            Rotatearound();
        }
        if (touch.lifted()) {
            Isclicked = false;
            finish_look_lesson();
        }
    }
}

// More than one of these may hold; the later one has the last word.
void Camfollow::on_late_frame() {
    const Player& player = *_player;
    if (player.Isrunning && !player.Isbombplanting && !player.Iscamclose)
        watch_from(player.Campos[player.Randomcamval], 2.5f);
    if (Isreset) Resetcamera();
    if (Initialsetpos) Resetcamera1();
    if (player.Isbombplanting) watch_from(player.Bombcampos, 2, -axis::up);
    if (player.Isplayerdead) watch_from(player.Deadcampos, 7.5f, -2.0f * axis::forward);
    if (player.Iscamclose) watch_from(player.Bombcamclose, 5);
    if (player.Istimeout) watch_from(player.Spotcampos, 1);
}

void Camfollow::Setposnow() {
    Initialsetpos = true;
    after(1, &Camfollow::Disablenow);
}

void Camfollow::Disablenow() {
    Initialsetpos = false;
    // Angles read back as 0 to 360; taken as they are, the first drag would throw the camera to a limit.
    const Vec3 angles = object().angles();
    const float heading = _player->object().angles().y;
    // Keeps x within half a turn of the player's heading, where the limits lie. With the player at
    // 350 and the camera read as 10, the difference of -340 becomes 20 and x becomes 370, inside
    // 260 to 440; a plain 10 would be clamped to 260.
    x = heading + signed_angle(angles.y - heading);
    y = signed_angle(angles.x);
    UIcontrol::Mee->Enablecontrols();
}

void Camfollow::Enableisreset() {
    Isreset = true;
    after(0.2f, &Camfollow::Makeisresetfalse);
}

void Camfollow::Rotatearound() {
    if (!Targetobj) return;
    for (const Touch& touch : input::touches()) {
        // Heading grows with the distance, pitch does not. At speed 60, distance 5 and a
        // multiplier of 1, a drag of 10 pixels turns the heading by 10 * 60 * 5 * 0.005 = 15
        // degrees and the pitch by 3.
        x += touch.movement.x * xSpeed * distance * degrees_per_pixel * Multiplier;
        y -= touch.movement.y * ySpeed * degrees_per_pixel * Multiplier;
    }
    y = ClampAngle(y, yMinLimit, yMaxLimit);
    // ClampAngle would not do here, because heading limits may pass 360. Within 260 to 440 it
    // would turn a valid 370 into 10 and then into 260.
    x = std::clamp(x, XMinlimit, Xmaxlimit);
    distance = std::clamp(distance - wheel_zoom * input::wheel(), distanceMin, distanceMax);
    Resetpos = ease_to_orbit(15);
}

void Camfollow::Resetcamera() { ease_to_orbit(8); }

void Camfollow::Resetcamera1() {
    // Here x is added to the player's heading, so an x of 0 faces the way he does. The call also
    // centres the drag limits on him again.
    const Quat rotation = rotation_of({y, x + limit_heading(), 0});
    object().set_rotation(rotation);

    const auto course = Checkwaypoints::Mee;
    if (!course) return;
    const Vec3 beside = Targetobj->position() + rotation * Resetpos + Vec3{shoulder_offset(-1), height_above_target, 0};
    // The shift by distance runs along the world's forward axis, not the player's, so Playercount
    // decides its sign. With a count in neither list the camera turns but stays where it is.
    if (course->Playercount == Checkwaypoints::course_increasing) glide_to(beside - distance * axis::forward, 2.5f);
    if (course->Playercount == Checkwaypoints::course_decreasing) glide_to(beside + distance * axis::forward, 2.5f);
}

void Camfollow::OrbitCamera() {
    Object& camera = object();
    const Vec3 centre = Targetobj->position();
    // Ten pixels make one unit, which at a RotateAmount of 15 swings the camera by 15 degrees.
    const Vec2 turn = input::pointer_movement() * mouse_units_per_pixel * RotateAmount;
    const Quat swing = rotation_about(-axis::right, turn.y) * rotation_about(axis::up, turn.x);
    // Only the offset from the target is rotated, so the camera keeps its distance.
    camera.set_position(centre + swing * (camera.position() - centre));
    camera.look_at(centre);
}

float Camfollow::limit_heading() {
    const float heading = _player->object().angles().y;
    // A heading of 30 gives limits of -60 and 120.
    XMinlimit = heading - heading_range;
    Xmaxlimit = heading + heading_range;
    return heading;
}

float Camfollow::shoulder_offset(float side) const {
    // Sniper mode ignores `side` and keeps one shoulder at every cover point.
    if (Leveltarget::Mee->Issnipermode) return 0.5f;
    return side * (_player->Movestring == cover_tag::left ? 0.75f : -0.75f);
}

Vec3 Camfollow::ease_to_orbit(float rate) {
    Object& camera = object();
    const Vec3 centre = Targetobj->position();
    if (const auto hit = physics::cast_line(centre, camera.position(), occluding_layers)) distance -= hit->distance;

    const Quat rotation = rotation_of({y, x, 0});
    // The offset is in the camera's own axes until it is rotated, so -distance puts the camera
    // behind the target as seen along its view.
    const Vec3 offset{shoulder_offset(), height_above_target, -distance};
    camera.set_rotation(blend(camera.rotation(), rotation, rate * game_time::delta()));
    glide_to(centre + rotation * offset, rate);
    return offset;
}

void Camfollow::glide_to(Vec3 goal, float rate) {
    // Each frame covers a share of the gap that is left: at rate 2.5 and a frame of 0.02 s, 5
    // percent. The move therefore slows as it nears the goal.
    object().set_position(blend(object().position(), goal, rate * game_time::delta()));
}

void Camfollow::watch_from(Ref<Object> spot, float rate, Vec3 look_offset) {
    glide_to(spot->position(), rate);
    // The position eases but the view turns at once, so the target stays in sight during the
    // flight. look_offset moves the point looked at, not the camera.
    object().look_at(Targetobj->position() + look_offset);
}
