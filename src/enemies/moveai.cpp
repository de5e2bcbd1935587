// A soldier's start, his frame, and all that he does before the alert.

#include "enemies/moveai.h"

#include "enemies/disableplayerai.h"
#include "enemies/hostageai2.h"
#include "enemies/soldiering.h"
#include "flow/leveltarget.h"
#include "flow/pausescreen.h"
#include "flow/uicontrol.h"
#include "platform/anim/animator.h"
#include "platform/audio/sound_source.h"
#include "platform/input/input.h"
#include "platform/nav/agent.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/random.h"
#include "platform/scene/scenes.h"
#include "player/player.h"
#include "presentation/level2help.h"

namespace {

constexpr float sight_range = 20;
constexpr float seconds_to_identify = 7;
constexpr const char* idle_states[] = {"AI_Idle_Stand1", "AI_Idle_Stand2", "AI_Idle_Stand3", "AI_Idle_Stand4"};
constexpr const char* walk_states[] = {"AI_Walk1", "AI_Walk2"};

/// The second tutorial leads the player up to a soldier, who must not notice him.
bool is_blind_for_tutorial() { return Level2help::Mee && Level2help::Mee->Helpcount == 5; }

}  // namespace

const MessageTable& MoveAI::messages() const {
    static const MessageTable table{{"Checkhealth", &MoveAI::Checkhealth},
                                    {"Headshot", &MoveAI::Headshot},
                                    {"Dieanim", &MoveAI::Dieanim},
                                    {"Shootanim", &MoveAI::Shootanim}};
    // A disabled soldier offers only the base table, so these four messages find no handler of
    // his.
    return enabled() ? table : Behaviour::messages();
}

void MoveAI::on_start() {
    Mee = this;
    _player = Player::Mee;
    _UIcontrol = UIcontrol::Mee;
    _DisableplayerAI = object().get<DisableplayerAI>();
    Playerstate = "Stay";
    // Taken before any damage, as is_due_to_react compares Health with it to learn whether he has
    // been hit.
    Initialhealth = Health;
    Disableragdoll();
    Playeranim->object().get<Collider>()->set_enabled(false);
    if (_player) Playertarget = _player->object();
    Waypointcontainer = scenes::find("Waypoints");
    Meshobj = object().get<Agent>();
    Initialpos = object().position();

    Object& neck = *Headobj->parent();
    // Only a body added here is made kinematic; one already on the neck keeps its setting.
    if (!neck.get<Body>()) neck.add<Body>().set_kinematic(true);
    neck.get<Body>()->feels_gravity = false;

    if (!Isonhelicopter) {
        // The upper bound is exclusive, so this gives 1 or 2, while Walk draws from 1 to 4.
        Randomidlenumber = dice().integer(1, 3);
        show_idle(0);
        if (Stayhere)
            after(6, &MoveAI::Idle);
        else
            Walk();
    } else if (Isattacking) {
        after(4, &MoveAI::Helicopterenemy);
    }

    object().set_parent(nullptr);
    if (auto voice = object().get<SoundSource>()) {
        // A soldier brought in by a wave comes after the HUD silenced the level's sources.
        voice->mute = Pausescreen::Ismute;
        voice->full_distance = is_sniper_mission() ? 27 : 25;
        voice->far_distance = 30;
    }
}

void MoveAI::on_late_frame() {
    // Runs before the early returns, so that a dead or frozen soldier's overlay and melee prompt
    // are still kept up to date.
    _DisableplayerAI->LateUpdateMe();
    if (Islevelcomplete) return freeze();
    if (Stopnow || Hostagenow) return;

    if (Playerstate == "Walk" && !Isseen) patrol_step();
    if (input::key_pressed("Space")) Isattacking = true;
    if (input::key_pressed("Right Ctrl")) Shootingstatus = "Sit";
    if (!Isenabled && is_due_to_react()) react_to_alert();
    if (Islooknow && !Reachtarget && !Stayandshoot) Looktarget();
    move_head_marker();
    cover_step();
    unhidden_step();
    if (!Isattacking) look_for_player();
}

// The number counts from 1 and must stay within 1 to 4, the size of the array.
void MoveAI::show_idle(float fade) { Playeranim->cross_fade(idle_states[Randomidlenumber - 1], fade); }

void MoveAI::show_walk() { Playeranim->cross_fade(walk_states[Randomwalknumber - 1], 0); }

void MoveAI::Idle() {
    Playerstate = "Stay";
    Randomidlenumber = dice().integer(1, 3);
    show_idle(0.1f);
    // Idle schedules itself again, so it repeats until it is cancelled.
    after(Playeranim->state_length(), &MoveAI::Idle);
}

void MoveAI::Walk() {
    if (Stopnow) return;
    Randomidlenumber = dice().integer(1, 5);
    Randomwalknumber = dice().integer(1, 3);
    Playerstate = "Walk";
    show_walk();
    set_pace(Speed * 0.25f);

    // Must be worked out before Walkcount changes. With a Movepoint the count goes 0, 1, 0: one
    // leg to the post, the next to Initialpos after Changepoint. Without a Movepoint each leg
    // takes the second way.
    bool to_post = Walkcount == 0 && Movepoint;
    Walkcount = Walkcount == 0 ? 1 : Walkcount - 1;
    if (!to_post) Changepoint();
    go_to(to_post ? Movepoint->position() : Initialpos);
}

void MoveAI::patrol_step() {
    // A change of the player's cover starts a new leg at once, without waiting for him to come to
    // rest.
    if (Changepostionnow) {
        Walk();
        Changepostionnow = false;
    } else if (pace() < standing_speed) {
        show_idle(0);
        // Walk is due one second before the idle state ends, so a state of 5 s gives a wait of 4.
        if (is_coming_to_rest(pace())) after(Playeranim->state_length() - 1, &MoveAI::Walk);
    } else {
        show_walk();
    }
}

void MoveAI::Changepos() {
    if (!Stayandshoot) Changepostionnow = true;
}

void MoveAI::move_head_marker() {
    Headmanualobj->set_position(Headobj->position() - axis::up * 0.25f);
    Vec3 angles = Headmanualobj->angles();
    // Only the yaw follows the head. Pitch and roll stay as they were, so a nodding head does not
    // tilt the sight ray along the marker's right axis.
    Headmanualobj->set_angles({angles.x, Headobj->angles().y, angles.z});
}

void MoveAI::look_for_player() {
    if (Isseen || is_blind_for_tutorial()) return;
    auto look = [&](Ray ray) { return cast_past(object(), ray, sight_range, hittable_layers); };
    std::optional<Hit> hit = look({object().position(), object().forward()});
    // The second ray is cast only if the first met nothing within 20. A wall straight ahead of the
    // body therefore settles the look for this frame.
    if (!hit) hit = look({Headmanualobj->position(), Headmanualobj->right()});
    if (hit && hit->object->tag == "Player") Enemystatuscheck();
}

void MoveAI::Enemystatuscheck() {
    if (Isattacking) return;
    // Either timer would otherwise replace the identification animation with idling or walking.
    cancel(&MoveAI::Idle);
    cancel(&MoveAI::Walk);
    Playeranim->cross_fade("AI_Identification", 0);
    // Unless this timer is cancelled, it raises the alert for every soldier, since Isattacking is
    // shared.
    after(seconds_to_identify, &MoveAI::Playeridentified);
    Isseen = Islooknow = Isenemyseen = true;

    auto voice = object().get<SoundSource>();
    // Leaving here skips only the sound; the sighting is already recorded. The test for an empty
    // list must precede the random index below.
    if (Pausescreen::Ismute || !voice || voice->is_playing() || Alertsound.empty()) return;
    voice->clip = Alertsound[dice().integer(0, Alertsound.count())];
    voice->play();
}

bool MoveAI::is_due_to_react() const {
    // With a Startrunpoint the alert itself is ignored: a soldier who began with 10 Health reacts
    // at 9, or when the player reaches the point.
    if (!Startrunpoint) return Isattacking;
    // A shot from afar must not leave him standing where he was found.
    return Health < Initialhealth || player_has_come_to(*Startrunpoint);
}

void MoveAI::react_to_alert() {
    if (!Reachtarget) cancel(&MoveAI::Walk);
    cancel(&MoveAI::Idle);
    // The draw is 0 or 1, so about half of the soldiers stand up first; Alwaysfire makes it
    // certain. Reachtarget or Stayandshoot still leads to Hide.
    bool bold = dice().integer(0, 2) == 1 || Alwaysfire;
    if (bold && !Reachtarget && !Stayandshoot)
        Unhide();
    else
        Hide();
    // Keeps on_late_frame from calling this again, so the calls below are made once for each
    // soldier.
    Isenabled = true;

    if (Isonhelicopter) Helicopterenemy();
    if (auto executioner = object().get<HostageAI2>()) executioner->Findhostage();
    if (Leveltarget::Mee && Leveltarget::Mee->Issilenmission) Leveltarget::Mee->Silentkillmission();
    if (_UIcontrol) _UIcontrol->Fastracksound();
}
