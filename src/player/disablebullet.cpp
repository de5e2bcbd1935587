/*
 * Carries a bullet-camera shot from launch to the return of normal play. Enabling the bullet
 * quietens the game and holds the mission's timer; aim_at supplies the target and the start point
 * that on_frame measures from. A flight ends through a trigger contact or by overshooting, and
 * stopped_ keeps the two from both ending it. After that, Showfinal or resume_play hands control
 * back, or a bomb takes over the view.
 */
#include "enemies/moveai.h"
#include "flow/leveltarget.h"
#include "flow/uicontrol.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_time.h"
#include "platform/scene/object.h"
#include "platform/scene/scenes.h"
#include "platform/texts.h"
#include "platform/tween/tween.h"
#include "player/disablecollider.h"
#include "player/followbullet.h"
#include "player/player.h"
#include "presentation/camrotate.h"
#include "presentation/finishinganim.h"
#include "presentation/level1help.h"
#include "presentation/level2help.h"
#include "results/checklevelstatus.h"

namespace {

constexpr float overshoot = 1;  ///< how far past its target the bullet may get
constexpr float body_push = 1000, head_push = 2000;
constexpr float aftermath = 3;

/// The cover point of the mission's objective, if it has one.
Ref<Disablecollider> objective_point() {
    const auto marker = Leveltarget::Mee->Helicopterenemy;
    return marker && marker->parent() ? marker->parent()->get<Disablecollider>() : nullptr;
}

bool objective_remains() {
    // The names are matched by part, so "Bombplaced" counts as well as "Bombplace".
    const auto marker = Leveltarget::Mee->Helicopterenemy;
    return marker && (contains(marker->name, "Extractionpoint") || contains(marker->name, "Bombplace") ||
                      contains(marker->name, "Bombdiffuse"));
}

}  // namespace

void Disablebullet::aim_at(Ref<Object> aim, float reach) {
    aim_ = aim;
    reach_ = reach;
    // The distance flown is measured from where the parent stands now, not from the bullet's own
    // position.
    start_ = object().parent()->position();
    stopped_ = false;
}

void Disablebullet::on_enable() {
    if (auto help = Level1help::Mee) {
        help->Killenemies->set_active(false);
        help->Bgs[1]->set_active(false);
        tween::volume(help->object(), {.volume = 0, .time = 1});
    }
    if (auto help = Level2help::Mee) tween::volume(help->object(), {.volume = 0, .time = 1});
    if (auto mission = Leveltarget::Mee) {
        mission->Stoptimer = true;
        // This drops the point's pending calls, its bomb countdown among them, so the bomb cannot
        // go off during the flight. resume_play starts the countdown again under the same
        // condition; keep the two in step.
        if (auto point = objective_point(); point && !mission->Isspotanimtoshow) point->cancel_all();
        mission->Muteallplayershooting();
    }
    UIcontrol::Mee->Mutesound();
    tween::volume(Player::Mee->Playersoundsobj, {.volume = 0, .time = 0.01f});
}

// A flight always ends: a target that has moved off the line is struck where it stands.
void Disablebullet::on_frame() {
    // With a reach of 40 this waits until the bullet is 41 from its start, which leaves room for a
    // trigger contact to end the flight first.
    if (stopped_ || glm::distance(object().position(), start_) < reach_ + overshoot) return;
    game_time::set_scale(1);
    if (aim_) {
        object().set_position(aim_->position());
        if (aim_->name == "Explosionbomb")
            strike_bomb(*aim_);
        else if (aim_->root().name == UIcontrol::Mee->Enemyname)
            strike_enemy(*aim_);
    }
    // A strike on the bomb or on the named enemy has already stopped the flight and arranged what
    // follows. Only a flight with no target, or with one of another sort, goes on from here.
    if (stopped_) return;
    stop();
    after(aftermath, &Disablebullet::Showfinal);
}

void Disablebullet::on_trigger_enter(Collider& other) {
    if (stopped_) return;
    Object& struck = other.object();
    if (struck.tag == "Enemy" || struck.tag == "Enemyhead") strike_enemy(struck);
    if (struck.name == "Explosionbomb") strike_bomb(struck);
    game_time::set_scale(1);
}

void Disablebullet::strike_enemy(Object& part) {
    const bool head = part.tag == "Enemyhead";
    Object& enemy = part.root();
    if (head) ++Checklevelstatus::Noofheadshots;
    // Only the enemy with this name ends the flight. Another one dies and is pushed, but the
    // bullet flies on.
    if (enemy.name == UIcontrol::Mee->Enemyname) {
        Collisionobj = part;
        stop();
        after(aftermath, &Disablebullet::Showfinal);
    }
    enemy.send("Dieanim");

    Ref<Object> pushed = part;
    // A head shot pushes the body four parents above the head, a body shot the struck part itself.
    // If the hierarchy is shallower, pushed becomes null and there is no push.
    for (int up = 0; head && pushed && up < 4; ++up) pushed = pushed->parent();
    if (auto body = pushed ? pushed->get<Body>() : nullptr)
        body->add_force(Followbullet::Mee->object().forward() * (head ? head_push : body_push));
    if (Bloodpart) scenes::spawn(Bloodpart, object().position(), object().rotation());
}

void Disablebullet::strike_bomb(Object& bomb) {
    stop();
    // This must come before the collider is looked at, since the collider's state afterwards tells
    // whether the bomb went off.
    bomb.send_up("Blastnow");
    // A bomb that goes off switches its collider off and takes the view. One that does not leaves that to us.
    if (bomb.get<Collider>()->enabled())
        after(0.5f, &Disablebullet::resume_play);
    else
        run(Followbullet::Mee->Disablethiscamer(0));
}

void Disablebullet::stop() {
    stopped_ = true;
    Followbullet::Mee->Disablebulletnow();
    Followbullet::Mee->Nowfollow = false;
}

void Disablebullet::Showfinal() {
    // The call comes seconds after the hit, so the controls are checked for again. A tutorial
    // waits for a tap instead of resuming; elsewhere play resumes unless the spot animation is
    // due, no objective remains and there is no finishing animation.
    if (!UIcontrol::Mee) return;
    if (Level1help::Mee)
        Makeenable();
    else if (Level2help::Mee)
        Makeenable2();
    else if (!Leveltarget::Mee->Isspotanimtoshow || objective_remains() || Finishinganim::Mee)
        resume_play();
}

void Disablebullet::Makeenable() { Level1help::Mee->Taptocontinue->set_active(true); }

void Disablebullet::Makeenable2() { Level2help::Mee->Tap->set_active(true); }

void Disablebullet::resume_play() {
    const auto hud = UIcontrol::Mee;
    Followbullet::Mee->put_away();
    hud->Enablecontrols();
    // The gun comes back into his hands out of the scope.
    hud->Iszoomclicked = hud->Isgunfire = false;
    Player::Mee->resume_view();
    Leveltarget::Mee->Stoptimer = false;
    MoveAI::Islevelcomplete = false;
    Camrotate::Diff = 0;
    if (auto point = objective_point(); point && !Leveltarget::Mee->Isspotanimtoshow) point->Bombtimer();
    hud->Resumesound();
}
