/*
 * Steers the camera rig in a fixed order each frame: apply the drag, hold the aim within the
 * limits, ease the look-at point towards the aim, then turn the rig to face it. The aim point is a
 * child of the rotation centre, so turning the centre swings the aim around it, while height is
 * changed on the point itself. AnimControlScript hands over the limits, resets the points after a
 * run and asks for the zooms.
 */
#include "prototype/controllerscript.h"

#include <cmath>

#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/tween/tween.h"
#include "prototype/animcontrolscript.h"

namespace {

/// How far ahead of the rig the aim starts.
constexpr float aim_distance = 5;
/// The share of the way to the aim point that the look-at point goes each frame.
constexpr float follow_share = 0.1f;
constexpr float zoom_time = 0.7f;

/// The turn about the upright, from 0 to 360.
float yaw_of(const Object& object) {
    // fmod keeps the sign, so -30 stays -30 and is raised to 330, while 750 gives 30.
    const float yaw = std::fmod(object.angles().y, 360.0f);
    return yaw < 0 ? yaw + 360 : yaw;
}

}  // namespace

void ControllerScript::on_start() {
    obj = this;
    Object& rig = object();
    const Vec3 ahead = rig.position() + aim_distance * rig.forward();
    dummyobj = scenes::create("targetPoint", ahead);
    init_target = scenes::create("initPoint", ahead);
    dummyobj_2 = scenes::create("rotationCenter", rig.position());
    init_target->set_parent(dummyobj_2);
    hero = scenes::find("player");
    finalcampoint = rig.child("finalcampoint");
    initcampoint = rig.child("initcampoint");
    // Records the camera's resting place before any zoom moves it, so that zoomOut can lead back
    // to it.
    initcampoint->set_local_position(cam->object().local_position());
}

void ControllerScript::on_remove() {
    if (obj == this) obj = nullptr;
}

void ControllerScript::ResetDumPoints() {
    Object& rig = object();
    dummyobj->set_position(rig.position() + aim_distance * rig.forward());
    dummyobj_2->set_position(rig.position());
    dummyobj_2->look_at(dummyobj->position());
    // Comes last because moving and turning the centre carries its child, the aim point, along.
    init_target->set_position(dummyobj->position());
}

void ControllerScript::on_frame() {
    if (controlsActive) drag();
    CameraRestrictions();
    const Vec3 aim = init_target->position();
    // Covers a tenth of the gap each frame, so the view glides after a sudden drag: 1 m becomes
    // 0.9, then 0.81.
    dummyobj->set_position(dummyobj->position() + (aim - dummyobj->position()) * follow_share);
    object().look_at(dummyobj->position());
    // The hero's script may not have started yet or may be gone, hence the test of obj.
    if (AnimControlScript::obj && AnimControlScript::obj->isStand()) aimChar();
    logs::debug("limits ROT: {}", yaw_of(*dummyobj_2));
}

void ControllerScript::drag() {
    // The last finger's movement wins, and a lifted finger's last movement goes on being applied.
    for (const Touch& touch : input::touches()) {
        xdiff = touch.movement.x;
        ydiff = touch.movement.y;
    }
    // At the default rates, 10 pixels up raise the aim by 0.3 m and 10 pixels sideways turn it by
    // 3 degrees.
    init_target->set_position(init_target->position() + init_target->up() * (ydiff * offsety));
    dummyobj_2->turn_by({0, xdiff * offsetx, 0});
    // Kept for CameraRestrictions, which replaces only the height or the yaw and takes the other
    // coordinates from here.
    positions = init_target->position();
    angless = init_target->angles();
}

void ControllerScript::CameraRestrictions() {
    // Nothing is held back during a run, or before the first location has handed over its limits.
    if (!is_Cam_Restricted || !cam_restrict_vals) return;
    const CamRestrictions& limits = *cam_restrict_vals;
    if (init_target->position().y < limits.bottomlimit)
        init_target->set_position({positions.x, limits.bottomlimit, positions.z});
    if (init_target->position().y > limits.toplimit)
        init_target->set_position({positions.x, limits.toplimit, positions.z});
    const float yaw = yaw_of(*dummyobj_2);
    // 180 divides left from right. With limits of 330 and 30, a yaw of 320 is held at 330 and one
    // of 40 at 30, while 350 passes.
    if (yaw < limits.leftlimit && yaw > 180)
        dummyobj_2->set_angles({angless.x, limits.leftlimit, angless.z});
    else if (yaw > limits.rightlimit && yaw < 180)
        dummyobj_2->set_angles({angless.x, limits.rightlimit, angless.z});
}

void ControllerScript::aimChar() { hero->look_at(dummyobj->position()); }

void ControllerScript::zoomIn() {
    // Local coordinates let the camera slide along the rig while the rig itself goes on turning.
    tween::move(Camera::main()->object(), {.to = finalcampoint->local_position(), .time = zoom_time, .local = true});
}

void ControllerScript::zoomOut() {
    tween::move(Camera::main()->object(), {.to = initcampoint->local_position(), .time = zoom_time, .local = true});
}
