// How a soldier is hurt, dies and falls.

#include <algorithm>

#include "enemies/aishoot.h"
#include "enemies/disableplayerai.h"
#include "enemies/helienemy.h"
#include "enemies/hostageai.h"
#include "enemies/moveai.h"
#include "enemies/soldiering.h"
#include "flow/leveltarget.h"
#include "flow/uicontrol.h"
#include "platform/anim/animator.h"
#include "platform/nav/agent.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "player/player.h"

namespace {

constexpr float hurt_seconds = 0.63f;
constexpr float frozen_playback_speed = 0.05f;
constexpr std::string_view cleared_mark = "Cleared";

// The bare mark does not count, because a target's name has to follow it: "ClearedGuard" is
// cleared, "Cleared" is not.
bool is_cleared(const std::string& target) {
    return target.size() > cleared_mark.size() && target.starts_with(cleared_mark);
}

}  // namespace

// A fatal hit still goes through Checkhitanim() before Die(). Further hits on a dead soldier reach
// Die() too, which returns at once.
void MoveAI::Checkhealth(float damage) {
    Healbarscaling(damage);
    if (Health > 0) {
        Health -= damage;
        Checkhitanim();
    }
    if (Health <= 0) Die();
}

void MoveAI::Headshot() {
    Checkhealth(Health);
    // Checked after the damage, since Die() may just have set Islevelcomplete for the closing
    // shot, and then no text is shown.
    if (_DisableplayerAI && _UIcontrol && !Islevelcomplete) _UIcontrol->Showheadshottext();
}

void MoveAI::Healbarscaling(float damage) {
    // A blast can reach a wave's soldier in the frame that made him, before he has started.
    if (!_DisableplayerAI || !_DisableplayerAI->Healthbar) return;
    // temp is the bar's share of full health: 25 damage out of 100 takes off 0.25. It may fall
    // below zero, so only the drawn width is held at zero.
    temp -= damage / Initialhealth;
    Object& bar = *_DisableplayerAI->Healthbar;
    Vec3 scale = bar.local_scale();
    bar.set_local_scale({std::max(temp, 0.0f), scale.y, scale.z});
}

void MoveAI::Checkhitanim() {
    if (Shootingstatus == "Stand") {
        Playeranim->cross_fade("AI_Standhurt", 0);
    } else if (Shootingstatus == "Sit") {
        Playeranim->cross_fade("AI_Sithurt", 0);
    } else if (Playerstate == "Hide" || Playerstate == "Unhide") {
        bool crouched = Playerstate == "Hide";
        set_pose(*Playeranim, crouched ? SoldierPose::hurt_crouched : SoldierPose::hurt_standing);
        after(hurt_seconds, crouched ? &MoveAI::Makesit : &MoveAI::Makestand);
        // Keeps cover_step() from fading into the sitting clip until Makesit() or Makestand()
        // runs. The two firing stances play a clip of their own and need no pose put back.
        Ishurt = true;
    }
    Enemystatuscheck();
    if (auto captor = object().get<HostageAI>()) captor->Checkfortarget();
}

void MoveAI::Makesit() {
    set_pose(*Playeranim, SoldierPose::back_to_crouch);
    Ishurt = false;
}

void MoveAI::Makestand() {
    set_pose(*Playeranim, SoldierPose::back_to_stand);
    Ishurt = false;
}

void MoveAI::Die() {
    if (Stopnow) return;
    // Set first, so that a soldier is counted as killed once however often he is hit. It also
    // turns away any later Hide(), Unhide() or Changeplace().
    Stopnow = true;
    loosen_head();
    object().send_up("Stopshooting");
    object().get<AIshoot>()->Disablebulletfunc();
    for (auto call : {&MoveAI::Hide, &MoveAI::Unhide, &MoveAI::Changeplace, &MoveAI::Helicopterenemy}) cancel(call);
    Leveltarget& mission = *Leveltarget::Mee;
    ++mission.Enemieskilled;

    set_pose(*Playeranim, SoldierPose::dead);
    Playeranim->set_enabled(false);
    Shootingstatus = "Stand";
    set_pace(0);
    // Emptied only after the pace is set, because from here on set_pace() and go_to() have no
    // effect.
    Meshobj = nullptr;
    if (auto agent = object().get<Agent>()) agent->set_enabled(false);
    if (auto capsule = object().get<CapsuleCollider>()) capsule->set_enabled(false);
    Enableragdollcolliders();
    if (auto passenger = object().get<Helienemy>()) passenger->Stophelicoptermove();

    // Has to run before the test below, which reads the Isclearedalltargets it sets.
    Checkfinaleffect();
    if (mission.Noofenemiestokill == mission.Enemieskilled || Isclearedalltargets) {
        Isfinishedlevel = true;
        if (_UIcontrol && _UIcontrol->Isgunfire && _UIcontrol->Finalhit == "Enemy") {
            // The closing kill is handed to the player's bullet view and returns before Dieanim(),
            // so the body is not let go and the gun not dropped here.
            _player->Enablefollowbullet();
            Islevelcomplete = true;
            return;
        }
    }
    Dieanim();
}

// Marks his name in the mission's list and counts the marked ones in the same pass. With
// "ClearedA" and "B" listed and a count of 0, the death of B gives 2 of 2. One death marks every
// entry with his name, and an empty list never counts as cleared.
void MoveAI::Checkfinaleffect() {
    List<std::string>& targets = Leveltarget::Mee->Enemytarget_Name;
    for (std::string& target : targets) {
        if (target == object().name) target.insert(0, cleared_mark);
        if (is_cleared(target)) ++Targetenemycount;
    }
    Isclearedalltargets = !targets.empty() && Targetenemycount == targets.count();
}

void MoveAI::Dieanim() {
    Isseen = Isenemyseen = false;
    // Must come before the two retirements are scheduled below, or it would wipe them out too.
    cancel_all();
    Playeranim->set_enabled(false);
    if (Gunanim) Gunanim->set_enabled(false);
    drop_gun();

    Object& body = Playeranim->object();
    // From here physics moves the body instead of the animation, which is why the animator is
    // switched off above.
    body.get<Body>()->set_kinematic(false);
    body.get<Collider>()->set_enabled(true);
    loosen_head();
    Enableragdollrigids();
    Headobj->parent()->tag = "Enemy";

    after(5, &MoveAI::retire);
    // Has to fall due before retire(), which cancels whatever is still waiting.
    after(2, &MoveAI::retire_gun);
    object().send_down("Disableplayer");
    if (Newmovepoint) Newmovepoint->name = Oldname;
}

/// Without a body of its own the head falls with the chest.
void MoveAI::loosen_head() {
    if (auto body = Headobj->parent()->get<Body>()) body->set_enabled(false);
}

void MoveAI::drop_gun() {
    Gunobject->get<Collider>()->set_enabled(true);
    // A gun with a body of its own needs no further preparation, so a second call ends here.
    if (Gunobject->get<Body>()) return;
    Gunobject->set_parent(object());  // out of the hand, which would drag it along
    Gunobject->add<Body>();
    Gunobject->descendant("GunShootingStand")->set_active(false);
}

void MoveAI::retire() {
    cancel_all();
    set_enabled(false);
}

void MoveAI::retire_gun() {
    AIshoot& gun = *object().get<AIshoot>();
    gun.Stopshooting();
    gun.set_enabled(false);
}

void MoveAI::freeze() {
    for (auto call : {&MoveAI::Hide, &MoveAI::Unhide, &MoveAI::Changeplace, &MoveAI::Walk}) cancel(call);
    // A dead soldier has no Meshobj, so his animator is left alone. At the frozen speed a clip of
    // one second would take 20.
    if (Meshobj && Meshobj->enabled()) {
        Meshobj->stop();
        Playeranim->speed = frozen_playback_speed;
    }
    // He never resumes, and can't be hurt: a gun left firing would go on at the player once play resumes.
    if (!Stopnow) {
        cancel_fire();
        object().send_up("Stopshooting");
    }
    // Set after the test above, so a second freeze, or one on a dead soldier, sends no message.
    // From now on Die() returns at once as well.
    Stopnow = true;
}

// The colliders are switched on, not off: the limbs can be hit while the animation still moves
// them. Only Enableragdollrigids() lets them fall.
void MoveAI::Disableragdoll() {
    Enableragdollcolliders();
    set_ragdoll_kinematic(true);
}

void MoveAI::Enableragdollcolliders() {
    for (Ref<Object> part : Ragdollobjects)
        if (auto collider = part->get<Collider>()) collider->set_enabled(true);
}

void MoveAI::Enableragdollrigids() { set_ragdoll_kinematic(false); }

void MoveAI::set_ragdoll_kinematic(bool kinematic) {
    for (Ref<Object> part : Ragdollobjects)
        if (auto body = part->get<Body>()) body->set_kinematic(kinematic);
}
