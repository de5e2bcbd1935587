// How a soldier fights: he hides, stands up, fires and moves on.

#include <limits>

#include "enemies/moveai.h"
#include "enemies/soldiering.h"
#include "platform/anim/animator.h"
#include "platform/audio/sound_source.h"
#include "platform/nav/agent.h"
#include "platform/random.h"
#include "platform/scene/game_time.h"
#include "platform/texts.h"
#include "player/checkwaypoints.h"

namespace {

/// How far below and above himself a soldier looks for points.
constexpr float band_below = 2, band_above = 3;
// Measured in three dimensions from the soldier's own position, so a difference in height counts
// as well.
constexpr float arrival_distance = 2;
constexpr float post_holder_speed = 5;
constexpr float crouch_rate = 5, rise_rate = 7.5f;

/// A whole number of seconds, both ends included.
float whole_seconds(int least, int most) { return static_cast<float>(dice().integer(least, most + 1)); }

// The upper bound is left out of the draw, so it gives 0 or 1.
bool coin() { return dice().integer(0, 2) == 1; }

}  // namespace

// Getting about

void MoveAI::go_to(Vec3 point) {
    // Die() empties Meshobj, so calls that reach a dead soldier do nothing here.
    if (Meshobj) Meshobj->set_destination(point);
}

// Zero leaves the agent's destination in place and only takes its speed away. A positive speed
// also resumes the agent, which freeze() may have stopped.
void MoveAI::set_pace(float speed) {
    if (!Meshobj) return;
    Meshobj->speed = speed;
    if (speed > 0) Meshobj->resume();
}

float MoveAI::pace() const { return Meshobj ? glm::length(Meshobj->velocity()) : 0; }

// Without a Movepoint his post is wherever he stands now, so going there counts as arriving at
// once.
Vec3 MoveAI::post() const { return (Movepoint ? *Movepoint : object()).position(); }

void MoveAI::set_body_height(float height) {
    Object& body = Playeranim->object();
    Vec3 place = body.local_position();
    body.set_local_position({place.x, height, place.z});
}

void MoveAI::ease_body_height(float height, float rate) {
    set_body_height(blend(Playeranim->object().local_position().y, height, rate * game_time::delta()));
}

// Draws a point from the height band and stores its place in Initialpos, the target that
// cover_step() measures against. A soldier at height 10 considers points from 8 to 13. When none
// qualifies, the previous Newmovepoint is used again, and without one he stays where he is.
void MoveAI::Changepoint() {
    float height = object().position().y;
    List<Ref<Object>> candidates;
    for (Ref<Object> point : Waypointcontainer->children()) {
        float y = point->position().y;
        if (!point->active() || y < height - band_below || y > height + band_above) continue;
        if (Alwaysfire ? point->name == "Nearpoint" : contains(point->name, "Cube")) candidates.push_back(point);
    }
    // The last of several is never drawn.
    if (!candidates.empty()) Newmovepoint = candidates[dice().integer(0, candidates.count() - 1)];
    Initialpos = (Newmovepoint ? *Newmovepoint : object()).position();
}

void MoveAI::Makewalk() { set_pose(*Playeranim, SoldierPose::run); }

void MoveAI::Looktarget() {
    set_pace(0);
    if (Playertarget) keep_turning_towards(object(), Playertarget->position());
}

// The cycle

void MoveAI::Hide() {
    if (Stopnow || Isonhelicopter) return;
    if (auto voice = object().get<SoundSource>()) voice->stop();
    set_pace(Speed);
    Playeranim->cross_fade("AI_Run", 0);
    // Must be tested before Playerstate is overwritten below. The run pose follows 0.15 s later.
    if (Playerstate != "Walk") {
        set_body_height(standing_height);
        after(0.15f, &MoveAI::Makewalk);
    }
    Playerstate = "Hide";

    // A soldier with a post goes back to it instead of drawing a point. On his first way there no
    // Unhide is scheduled here, because cover_step() does that when he arrives. From then on
    // Isstandpositionreached is set and each Hide schedules it.
    if (Reachtarget || Stayandshoot) {
        Initialpos = post();
        if (!Reachtarget && Isstandpositionreached) {
            cancel_fire();
            after(whole_seconds(3, 5), &MoveAI::Unhide);
        }
    } else {
        Changepoint();
        Islooknow = false;
        cancel_fire();
        cancel(&MoveAI::Unhide);
        after(whole_seconds(6, 14), &MoveAI::Unhide);
    }
    go_to(Initialpos);

    Stopshootcall();
    // Left set, this would let a later arrival in cover_step() count as the end of a change of
    // place.
    Ischangeplace.clear();
    Shootingstatus.clear();
}

void MoveAI::Unhide() {
    if (Stopnow || Isonhelicopter) return;
    if (Meshobj) Meshobj->resume();
    // Gives 1 or 2: with 1 he stands and fires, with 2 he runs to another point and opens fire on
    // the way. A post holder is forced to 1 below, so he never leaves his post here.
    Unhidecount = dice().integer(1, 3);
    Playerstate = "Unhide";
    Shootingstatus.clear();
    Playeranim->cross_fade("AI_Stand", 0);
    set_pose(*Playeranim, SoldierPose::stand_up);
    if (Stayandshoot) Unhidecount = 1;

    // Such a soldier skips hiding. He fires for 4 to 9 s, Changeplace() sends him to another
    // point, and cover_step() calls Unhide() again on arrival.
    if (Alwaysfire) {
        open_fire(coin() ? "Sit" : "Stand");
        after(whole_seconds(4, 9), &MoveAI::Changeplace);
        return;
    }
    if (Unhidecount == 1) {
        set_pace(0);
        if (!Stayandshoot) {
            Changepoint();
            go_to(Initialpos);
        }
        Shootingstatus = "Stand";
        Islooknow = true;
        after(dice().real(0.5f, 1), &MoveAI::Standfire);
    } else {
        Playeranim->cross_fade("AI_Run", 0);
        set_pace(Speed);
        Changepoint();
        go_to(Initialpos);
        auto fire = coin() ? &MoveAI::Sitfire : &MoveAI::Standfire;
        after(whole_seconds(1, 2), fire);
    }
    // Closes the cycle, since Hide() schedules the next Unhide(). The longest wait before firing
    // is 2 s, so he has at least 2 s of fire before he hides.
    after(whole_seconds(4, 5), &MoveAI::Hide);
}

void MoveAI::Changeplace() {
    if (Stopnow) return;
    // Together with Ischangeplace this arms cover_step() to call Unhide() once when he arrives.
    Isreached = false;
    Ischangeplace = "Changeplace";
    set_body_height(standing_height);
    Playerstate = "Unhide";
    Stopshootcall();
    Islooknow = false;
    Makewalk();
    Playeranim->cross_fade("AI_Run", 0);
    set_pace(Speed);
    Changepoint();
    go_to(Initialpos);
}

void MoveAI::cover_step() {
    bool arrived = glm::distance(object().position(), Initialpos) < arrival_distance;
    if (arrived && Playerstate == "Hide") {
        // Happens once, on the first arrival at the post. Later rounds are scheduled by Hide().
        if (Stayandshoot && !Isstandpositionreached) {
            Shootingstatus = "Stand";
            after(whole_seconds(3, 5), &MoveAI::Unhide);
            Isstandpositionreached = true;
        }
        if (Changepostionnow) {
            // Cleared before Hide(), so that one request gives one move.
            Changepostionnow = false;
            Hide();
        } else {
            // While he is hurt the flinch must play out. Makesit() or Makestand() ends it by
            // clearing Ishurt.
            if (!Ishurt) Playeranim->cross_fade("AI_Sit", 0);
            ease_body_height(crouched_height, crouch_rate);
            if (Playertarget) turn_towards(object(), Playertarget->position());
        }
    }
    if (Playerstate != "Unhide") return;

    // He rises to fire standing, or while he still runs with no stance chosen. For "Sit" the
    // height is left alone, as Shootanim() sets it.
    if (Shootingstatus == "Stand" || (!arrived && Shootingstatus.empty())) ease_body_height(standing_height, rise_rate);
    if (arrived && !Ischangeplace.empty() && !Isreached) {
        // Set before the call, because Ischangeplace stays set and the next frame would otherwise
        // unhide him again.
        Isreached = true;
        Unhide();
    }
}

// Distance along z in the player's direction of travel, which Playercount reverses. With the
// player at z 12 and z given as 10, it is 2 when Playercount is 0 and -2 otherwise. Minus infinity
// makes both questions below answer no when there is no player.
float MoveAI::player_ahead_of(float z) const {
    if (!Playertarget || !Checkwaypoints::Mee) return -std::numeric_limits<float>::infinity();
    const float ahead = Playertarget->position().z - z;
    return Checkwaypoints::Mee->Playercount == 0 ? ahead : -ahead;
}

bool MoveAI::player_has_passed() const { return player_ahead_of(object().position().z) > 0; }

bool MoveAI::player_has_come_to(const Object& point) const {
    // He crouches a step short of the point that he ran to, and a point can be passed by for one further on.
    constexpr float step_short = 1.5f;
    // For a point at z 20 and travel towards greater z, this turns true once the player is beyond
    // 18.5.
    return player_ahead_of(point.position().z) > -step_short;
}

void MoveAI::unhidden_step() {
    if (Playerstate != "Unhide") return;
    if (Shootingstatus.empty()) return Playeranim->cross_fade(pace() > 0 ? "AI_Run" : "AI_Standwalkidle", 0);
    // The request stays pending until the player has passed him, whereas a hiding soldier acts on
    // it as soon as he has arrived.
    if (!Changepostionnow || !player_has_passed()) return;

    Changepostionnow = false;
    if (Alwaysfire) {
        // Changeplace() runs right now, so the one still waiting must not send him off again.
        cancel(&MoveAI::Changeplace);
        Changeplace();
    } else {
        cancel_fire();
        Hide();
    }
}

// Firing

void MoveAI::open_fire(const char* stance) {
    // Set before the messages go out, because PlayerShooting reads the stance from here to choose
    // its gun model.
    Shootingstatus = stance;
    Islooknow = true;
    object().send_down("Shootnow");
    object().send_down("Setpos");
}

void MoveAI::Standfire() { open_fire("Stand"); }

void MoveAI::Sitfire() { open_fire("Sit"); }

void MoveAI::Stopshootcall() { object().send_down("Stopshooting"); }

// Drops only shots still waiting to begin. Fire already under way is ended by Stopshootcall().
void MoveAI::cancel_fire() {
    cancel(&MoveAI::Standfire);
    cancel(&MoveAI::Sitfire);
}

void MoveAI::Shootanim() {
    bool sniping = is_sniper_mission() && !Isonhelicopter;
    if (Shootingstatus == "Stand") {
        if (Playeranim->state() == "AI_Standshoot") return;
        Playeranim->play(sniping ? "Standshoot_Sniper" : "AI_Standshoot");
        after(1, &MoveAI::Emptystate);
    } else if (Shootingstatus == "Sit") {
        set_body_height(crouched_height);
        if (Playeranim->state() == "AI_Sitshoot") return;
        Playeranim->play(sniping ? "Sitshoot_Sniper" : "AI_Sitshoot");
        after(1, &MoveAI::Emptystate1);
    }
}

void MoveAI::Emptystate() {
    // The stance may have changed in the second since the shot, and then this clip would break
    // into the new one.
    if (Shootingstatus == "Stand") Playeranim->play("Shootstopstate");
}

void MoveAI::Emptystate1() { Playeranim->play("Stopshootsit"); }

void MoveAI::Helicopterenemy() {
    if (Meshobj) Meshobj->set_enabled(false);
    bool crouched = coin();
    open_fire(crouched ? "Sit" : "Stand");
    set_body_height(crouched ? crouched_height : standing_height);
    // It schedules itself again. Fire stops after 5 or 6 s and the next round starts after 8 or 9
    // s, which leaves a pause of 2 to 4 s.
    after(whole_seconds(8, 9), &MoveAI::Helicopterenemy);
    after(whole_seconds(5, 6), &MoveAI::Stopshootcall);
}

// Changes of role

bool MoveAI::is_free_to_move() const { return !Alwaysfire && !Reachtarget && !Isonhelicopter && !Stopnow; }

// With an empty Playerstate both cover_step() and unhidden_step() do nothing, so the caller has to
// start a new state if he is to go on.
void MoveAI::cancel_cycle() {
    for (auto call : {&MoveAI::Changeplace, &MoveAI::Idle, &MoveAI::Walk, &MoveAI::Hide, &MoveAI::Unhide}) cancel(call);
    cancel_fire();
    Playerstate.clear();
    Shootingstatus.clear();
}

void MoveAI::Checkfornewmovepoint() {
    if (!is_free_to_move() || Stayandshoot || Hostagenow) return;
    cancel_cycle();
    Changepoint();
    // The new name matches neither filter in Changepoint(), so no other soldier draws a point that
    // is taken.
    if (Newmovepoint) Oldname = std::exchange(Newmovepoint->name, "Newstandpoint");
    Movepoint = Newmovepoint;
    Stayandshoot = true;
    Speed = post_holder_speed;
    Playerstate = "Hide";
    Hide();
}

void MoveAI::Disablestayshoot() {
    if (!is_free_to_move() || !Stayandshoot || Hostagenow) return;
    cancel_cycle();
    // Must be cleared before Hide(), which would otherwise send him back to his post instead of a
    // fresh point.
    Stayandshoot = false;
    Changepoint();
    Speed = post_holder_speed;
    Hide();
}

void MoveAI::Stopall() {
    // Reads the states that cancel_cycle() clears on the next line.
    if (Shootingstatus == "Sit" || Playerstate == "Hide") Playeranim->cross_fade("AI_Stand", 0);
    cancel_cycle();
    // Blocks both changes of role above, and makes PlayerShooting::Gunpos() lower the gun.
    Hostagenow = true;
    object().send_up("Stopshooting");
}
