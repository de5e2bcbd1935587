/*
 * Carries out the hero's commands, partly at once and partly over the following frames. startRun
 * picks a location within the current wave and raises runstarted; the frame handler then moves the
 * hero and the camera rig until he arrives, when both are set exactly in place and
 * ControllerScript receives the new limits. Standing, hiding and firing are requested through
 * animator flags, and the animator's state decides whether a shot goes off.
 */
#include "prototype/animcontrolscript.h"

#include <functional>

#include "platform/anim/animator.h"
#include "platform/log.h"
#include "platform/scene/scenes.h"
#include "prototype/controllerscript.h"
#include "prototype/shootcontrols.h"

namespace {

/// Metres the hero runs each frame, and how near counts as arrived.
constexpr float run_step = 0.1f;
// Must not be less than run_step: a step is then taken only from farther away than its own length,
// so the hero cannot overshoot the target.
constexpr float arrival_distance = 0.1f;
/// The share of the way to its next place that the rig goes each frame of a run.
constexpr float follow_share = 0.1f;
/// The model's turn about the upright while he stands to aim.
constexpr float aiming_yaw = 90;

}  // namespace

void AnimControlScript::on_start() {
    obj = this;
    camcontroller = scenes::find("CamController");
    anim = object().get<Animator>();
    main_char = object().parent();
    runstarted = false;
    // ControllerScript must have started by now, since its obj is used here without a test.
    ControllerScript::obj->getCamResScr(restrictions_at(c_index));
}

void AnimControlScript::on_remove() {
    // Another instance may have taken over obj, and its entry must stay.
    if (obj == this) obj = nullptr;
}

CamRestrictions& AnimControlScript::restrictions_at(int index) const {
    return *CamLocs.at(index)->get<CamRestrictions>();
}

void AnimControlScript::StandAndAim() {
    anim->set_bool("StandToAim", true);
    ControllerScript::obj->zoomIn();
}

void AnimControlScript::HideDown() {
    anim->set_bool("StandToAim", false);
    ControllerScript::obj->zoomOut();
}

void AnimControlScript::FireOnce() {
    const std::string& state = anim->state();
    logs::debug("{}", std::hash<std::string>{}(state));
    // Asking the hero to stand is not enough: until the animator reports this state, the call
    // fires nothing.
    if (state != fire_ready_state) return;
    anim->set_bool("FireOnce", true);
    ShootControls::obj->Shott();
}

bool AnimControlScript::isStand() const { return anim->get_bool("StandToAim"); }

float AnimControlScript::StandCount() const { return anim->get_real("StandComplete"); }

void AnimControlScript::startRun(const std::string& dir) {
    // A run under way keeps its target; further calls are ignored until arrival.
    if (runstarted) return;
    logs::debug("In this");
    HideDown();
    object().set_local_angles({0, 0, 0});
    runstarted = true;
    if (!anim->get_bool("StartRun")) anim->set_bool("StartRun", true);

    int end = 0, count = 0;  // the current wave holds the locations end - count to end - 1
    // With waves {3, 2} and current_wave 2, end is 5 and count 2, so the wave holds locations 3
    // and 4: "right" from 3 gives 4, and from 4 stays at 4.
    for (int wave = 0; wave < current_wave; ++wave) {
        count = waves.at(wave);
        end += count;
    }
    if (dir == "right" && nxt_index < end - 1) ++nxt_index;
    if (dir == "left" && nxt_index > end - count) --nxt_index;
    targett = CharLocs.at(nxt_index);
    targett_cam = CamLocs.at(nxt_index);
}

void AnimControlScript::on_frame() {
    LoopAnimChecks();
    LoopRunChecks();
}

void AnimControlScript::LoopAnimChecks() {
    if (anim->get_bool("StandToAim")) {
        const Vec3 angles = object().local_angles();
        object().set_local_angles({angles.x, aiming_yaw, angles.z});
    }
    // The flag stays up until the firing animation is complete, then drops so that the next shot
    // can raise it again.
    if (anim->get_real("FireComplete") >= 1) anim->set_bool("FireOnce", false);
}

void AnimControlScript::LoopRunChecks() {
    if (!runstarted) return;
    const Vec3 to_target = targett->position() - main_char->position();
    const float distance = glm::length(to_target);
    if (distance > arrival_distance) {
        // The distance exceeds arrival_distance here, so this never divides by zero.
        direction = to_target / distance;
        main_char->move_by(direction * run_step);
        main_char->look_at(targett->position());
        CamFollowChar();
        // The limits in force belong to the location he has left, so they are suspended until he
        // arrives.
        ControllerScript::is_Cam_Restricted = false;
        return;
    }
    anim->set_bool("StartRun", false);
    runstarted = false;
    main_char->set_position(targett->position());
    main_char->set_angles(targett->angles());
    // CamFollowChar only closes part of the gap, so the rig is set exactly here. ResetDumPoints
    // has to follow, as it derives the aim from the rig's position and heading.
    camcontroller->set_position(targett_cam->position());
    camcontroller->set_angles(targett_cam->angles());
    ControllerScript::obj->ResetDumPoints();
    ControllerScript::is_Cam_Restricted = true;
    c_index = nxt_index;
    ControllerScript::obj->getCamResScr(restrictions_at(nxt_index));
}

void AnimControlScript::CamFollowChar() {
    Object& rig = *camcontroller;
    // A gap of 10 shrinks to 9, then to 8.1.
    rig.set_position(rig.position() + (targett_cam->position() - rig.position()) * follow_share);
}
