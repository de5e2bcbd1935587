/*
 * Walks a captor between two points until he is hurt, then gives the player a limited time to kill
 * him. Checkfortarget stops the patrol and starts the countdown; Playeridentified turns him on the
 * hostage, switches cameras and schedules the failed level. Both the patrol and the countdown's
 * end depend on an enabled agent, so his death stops them.
 */
#include "enemies/hostageai.h"

#include "enemies/moveai.h"
#include "enemies/soldiering.h"
#include "flow/uicontrol.h"
#include "platform/anim/animator.h"
#include "platform/log.h"
#include "platform/nav/agent.h"
#include "platform/random.h"
#include "player/player.h"

void HostageAI::on_create() { Hostagecamera->set_active(false); }

void HostageAI::on_start() {
    Initialpos = object().position();
    Meshobj = object().get<Agent>();
}

/// Death takes his agent away.
bool HostageAI::can_move() const { return Meshobj && Meshobj->enabled(); }

void HostageAI::on_late_frame() {
    Checkdistance = glm::distance(object().position(), Destpos);
    if (!can_move()) return;
    float speed = glm::length(Meshobj->velocity());
    if (Checkdistance < 2 && !Ischecking && speed < standing_speed) {
        Playeranim->cross_fade("AI_Idle_Stand1", 0);
        // The next leg starts one second before the idle state ends: a state of 4 s gives a wait
        // of 3.
        if (is_coming_to_rest(speed)) after(Playeranim->state_length() - 1, &HostageAI::Walk);
    }
    if (Islooktarget) {
        Meshobj->speed = 0;
        keep_turning_towards(object(), Targetobject->position());
    }
}

void HostageAI::Walk() {
    if (!can_move()) return;
    Playeranim->cross_fade(dice().integer(1, 3) == 1 ? "AI_Walk1" : "AI_Walk2", 0);
    // This is integer division: the default Speed of 5 gives 1, not 1.25.
    Meshobj->speed = static_cast<float>(Speed / 4);
    Destpos = Walkcount == 0 ? Movepoint->position() : Initialpos;
    Walkcount = Walkcount == 0 ? 1 : Walkcount - 1;
    Meshobj->set_destination(Destpos);
}

void HostageAI::Checkfortarget() {
    logs::debug("Exists");
    // A further hit only plays the hurt animation; the countdown goes on and is not restarted.
    if (Ischecking) return Playeranim->cross_fade("AI_Standhurt", 0);
    // A pending Walk would set his speed and destination again during the identification.
    cancel(&HostageAI::Walk);
    if (Meshobj) Meshobj->speed = 0;
    Ischecking = true;
    Playeranim->cross_fade("AI_Identification", 0);
    after(7, &HostageAI::Playeridentified);
}

void HostageAI::Playeridentified() {
    if (!can_move() || Islooktarget) return;
    Islooktarget = true;
    // His own alert comes in this same frame, and would send him to cover with his gun silent.
    if (auto soldier = object().get<MoveAI>()) soldier->Stopall();
    Playeranim->play("AI_Standshoot");
    object().send_down("Shoothostagesnow");

    Hostagecamera->set_active(true);
    if (Player::Mee) Player::Mee->Maincam->set_active(false);
    if (!UIcontrol::Mee) return;
    UIcontrol::Mee->Disablecontrols();
    after(5, &HostageAI::Makelevelfail);
}

void HostageAI::Makelevelfail() {
    if (UIcontrol::Mee) UIcontrol::Mee->Showlevelfail();
}
