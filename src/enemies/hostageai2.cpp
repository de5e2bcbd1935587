/*
 * Sends a soldier to the hostage and has him fire there. The start and the alert can both schedule
 * Findnow, and the first call that succeeds takes him from MoveAI with Stopall and begins the run.
 * The late frame then watches the distance, stops him within 2 of his place and opens fire once.
 */
#include "enemies/hostageai2.h"

#include "enemies/moveai.h"
#include "enemies/soldiering.h"
#include "flow/leveltarget.h"
#include "platform/anim/animator.h"
#include "platform/nav/agent.h"
#include "platform/scene/scenes.h"

void HostageAI2::on_start() {
    if (MoveAI::Isattacking)
        Findhostage();
    else
        after(static_cast<float>(Leveltarget::Mee->Timeseconds / 2), &HostageAI2::Findnow);
}

void HostageAI2::Findhostage() { after(Timetoshoothostage, &HostageAI2::Findnow); }

void HostageAI2::Findnow() {
    // A second timer may still arrive after the run has begun; it must not restart it.
    if (Activenow) return;
    Hostage = scenes::find_tagged("Hostage");
    Meshobject = object().get<Agent>();
    auto soldier = object().get<MoveAI>();
    if (!Hostage || !Meshobject || !soldier || soldier->Stopnow) return;
    Hostagepos = Hostage->root().child("Hostagepos");
    Aimpos = Hostage->root().child("Aimpos");

    Playeranim = soldier->Playeranim;
    soldier->Stopall();
    Meshobject->set_destination(Hostagepos->position());
    Meshobject->speed = soldier->Speed;
    soldier->set_body_height(MoveAI::standing_height);
    after(0.15f, &HostageAI2::Makerun);
    Activenow = true;
}

void HostageAI2::Makerun() {
    // If he stood close enough to fire before this delayed call, the run must not replace his
    // firing pose.
    if (!Islook) Playeranim->cross_fade("AI_Run", 0);
}

void HostageAI2::on_late_frame() {
    // Activenow is tested first because Findnow fills in the references used after it.
    if (!Activenow || !Hostage || !Meshobject->enabled() || object().get<MoveAI>()->Health <= 0) return;
    if (glm::distance(object().position(), Hostagepos->position()) >= 2) return;
    Meshobject->speed = 0;
    keep_turning_towards(object(), Hostage->position());
    // He goes on turning each frame, but the pose and the message are given once.
    if (Islook) return;
    set_pose(*Playeranim, SoldierPose::executing);
    object().send_down("Shoothostagesnow");
    Islook = true;
}

void HostageAI2::Standpose() {
    if (!Playeranim) return;
    set_pose(*Playeranim, SoldierPose::idle);
    Playeranim->cross_fade("AI_Idle_Stand1", 0);
}
