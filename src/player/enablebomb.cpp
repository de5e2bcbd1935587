/*
 * Runs one bomb throw from activation to reset, on timers and not on arrival. Switching the object
 * on starts the lob and books Blastnow, which deals damage and books Disableit, which puts things
 * back and switches the object off for the next throw. A trigger contact on the way deals damage
 * of its own without stopping that chain. Isthorwn in Enablebombset is raised by the throw and
 * lowered by a head hit on contact or at the end, and a timeout in Player cuts the sequence short.
 */
#include "player/enablebomb.h"

#include "enemies/moveai.h"
#include "flow/pausescreen.h"
#include "flow/uicontrol.h"
#include "platform/audio/sound_source.h"
#include "platform/device/settings.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/tween/tween.h"
#include "player/enablebombset.h"
#include "player/player.h"
#include "upgrades/upgradepage.h"

namespace {

constexpr float blast_delay = 1.05f;
// Counted from the blast, so a full throw takes 1.05 + 0.75 = 1.8 seconds.
constexpr float put_away_delay = 0.75f;
constexpr float contact_reach = 2;
constexpr float blast_reach = 1;
constexpr float head_push = 4000;
/// The thrower takes this share of his own bomb.
constexpr float own_share = 1.0f / 30;
/// The carrier ends this far below the target's root, near the ground.
constexpr float landing_drop = 0.5f;

void play_unless_muted(const Object& object) {
    if (Pausescreen::Ismute) return;
    if (const auto source = object.get<SoundSource>()) source->play();
}

// The parent is the first step, so three more follow; a chain that ends early gives null.
Ref<Object> fourth_ancestor(const Object& object) {
    Ref<Object> ancestor = object.parent();
    for (int step = 1; step < 4 && ancestor; ++step) ancestor = ancestor->parent();
    return ancestor;
}

bool timed_out() { return Player::Mee && Player::Mee->Istimeout; }

}  // namespace

void Enablebomb::on_enable() {
    if (!timed_out()) {
        Bombobj->set_local_position(Bombpos);
        Enablenow();
        Enablebombset::Mee->Isthorwn = true;
    }
    play_unless_muted(object());
}

void Enablebomb::Enablenow() {
    Bombobj->set_active(true);
    tween::move_by(Bombobj, {.y = lobHeight, .time = lobTime / 2, .ease = Ease::out_quad, .local = true});
    // Starts as the rise ends, so the two moves cancel out and the model is back at its starting
    // height after 0.5 seconds.
    tween::move_by(Bombobj,
                   {.y = -lobHeight, .time = lobTime / 2, .delay = lobTime / 2, .ease = Ease::in_cubic, .local = true});
    // The target is read once, so the carrier does not follow an enemy who moves after the throw.
    const Vec3 target = UIcontrol::Mee->Targetposition;
    tween::move(object(), {.to = target - Vec3{0, landing_drop, 0}, .time = lobTime, .ease = Ease::linear});
    after(blast_delay, &Enablebomb::Blastnow);
}

void Enablebomb::show_explosion() {
    Bombobj->set_active(false);
    Explosion->set_active(true);
    if (Pausescreen::Ismute) return;
    // Contact and timer can both lead here in one throw; a sound still playing is not restarted.
    if (const auto source = Explosion->get<SoundSource>(); source && !source->is_playing()) source->play();
}

void Enablebomb::on_trigger_enter(Collider& other) {
    if (!other.is_trigger()) show_explosion();
    for (const auto& collider : physics::overlap_sphere(object().position(), contact_reach, all_layers)) {
        Object& head = collider->object();
        if (head.tag != "Enemyhead") continue;
        head.root().send_up({"Checkhealth", Damage});
        if (const auto carrier = fourth_ancestor(head))
            if (const auto body = carrier->get<Body>()) body->add_force_at(head.up() * head_push, head.position());
        Enablebombset::Mee->Isthorwn = false;
    }
}

void Enablebomb::Blastnow() {
    show_explosion();
    MoveAI::Isattacking = true;
    for (const auto& collider : physics::overlap_sphere(object().position(), blast_reach, all_layers)) {
        Object& struck = collider->object();
        if (struck.tag == "Enemyhead") {
            struck.root().send_up({"Checkhealth", Damage});
            settings::add_int(Upgradepage::Totalbombkills, 1);
        } else if (struck.tag == "Player") {
            // With the default Damage of 1000 this is about 33.
            struck.send_up({"Checkhealth", Damage * own_share});
        }
    }
    after(put_away_delay, &Enablebomb::Disableit);
}

void Enablebomb::Disableit() {
    Bombpos = Bombobj->local_position();
    object().set_local_position(Initialpos);
    Explosion->set_active(false);
    // A bomb that caught nobody would otherwise leave the throw under way until a knife lands.
    Enablebombset::Mee->Isthorwn = false;
    object().set_active(false);
}

void Enablebomb::on_late_frame() {
    if (!timed_out()) return;
    // Drops a pending Blastnow or Disableit, so that neither runs once time is up.
    cancel_all();
    object().set_active(false);
}
