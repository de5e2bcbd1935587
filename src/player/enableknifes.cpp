/*
 * Flies a thrown knife to the enemy behind the tapped icon and turns the hit into a kill. Enabling
 * the object records its resting place and may start the slow-motion camera; on_late_frame then
 * steers it afresh until a trigger contact with the target calls Killit. That leads to Disableit,
 * at once or after the camera has lingered, and on_disable returns the knife to its place. The
 * time scale is shared with the rest of the game, so on_disable also sets it back to 1.
 */
#include "player/enableknifes.h"

#include "enemies/disableplayerai.h"
#include "enemies/moveai.h"
#include "flow/pausescreen.h"
#include "flow/uicontrol.h"
#include "platform/anim/animator.h"
#include "platform/audio/sound_source.h"
#include "platform/device/settings.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_time.h"
#include "platform/tween/tween.h"
#include "player/enablebombset.h"
#include "player/player.h"
#include "upgrades/upgradepage.h"

namespace {

constexpr float slow_motion = 0.25f;
constexpr float slow_motion_length = 0.25f;
constexpr float camera_linger = 1.25f;
constexpr float bonus = 100;
/// Above a standing soldier's root, and below a crouching one's: his chest either way.
constexpr float standing_chest = 0.25f;
constexpr float crouching_chest = -0.15f;

bool timed_out() { return Player::Mee && Player::Mee->Istimeout; }

bool has_camera_player() { return Player::Mee && Player::Mee->Maincam; }

}  // namespace

Vec3 knife_aim_point(const Object& enemy) {
    const auto soldier = enemy.get<MoveAI>();
    if (!soldier) return enemy.position();
    // Either sign is enough, the shooting status or the animation state. An enemy at height 2 is
    // aimed at 2.25 standing and 1.85 crouching.
    const bool crouching =
        soldier->Shootingstatus == "Sit" || (soldier->Playeranim && soldier->Playeranim->state() == "AI_Sit");
    return enemy.position() + Vec3{0, crouching ? crouching_chest : standing_chest, 0};
}

Ref<Object> Enableknifes::target() const {
    // Looked up on each call, so the answer can become empty in mid-flight, and callers must check
    // it.
    const Ref<Object> icon = UIcontrol::Targetobjecttotrace;
    if (!icon) return {};
    const auto mark = icon->get<Checktargetposition>();
    return mark ? mark->Targetobj : Ref<Object>{};
}

void Enableknifes::on_enable() {
    Enablebombset::Mee->Isthorwn = true;
    has_struck_ = false;
    Pos = object().local_position();
    Bloodeffect->set_active(false);
    Knifeobj->set_active(true);
    // Real time keeps the spin at four turns a second while the game runs at quarter speed.
    tween::rotate_by(Knifeobj,
                     {.x = 360, .time = 0.25f, .ease = Ease::linear, .loop = Loop::restart, .real_time = true});

    const Ref<UIcontrol> hud = UIcontrol::Mee;
    // Once one knife has had the camera, later ones lose Showforthis, which Killit and Disableit
    // also consult.
    if (hud->Isfirstknifethrown) Showforthis = false;
    if (has_camera_player() && Showforthis && !hud->Isfirstknifethrown) {
        hud->Disablecontrols();
        Player::Mee->Maincam->set_active(false);
        Cameraobj->set_active(true);
        game_time::set_scale(slow_motion);
        after(slow_motion_length, &Enableknifes::Faster);
        hud->Isfirstknifethrown = true;
    }
    if (Pausescreen::Ismute) return;
    if (const auto source = object().get<SoundSource>()) source->play(Knifesound, Showforthis);
}

void Enableknifes::Faster() { game_time::set_scale(1); }

void Enableknifes::on_late_frame() {
    if (timed_out()) {
        cancel_all();
        object().set_active(false);
        return;
    }
    const Ref<Object> enemy = target();
    if (!enemy) return;
    Positiontospot = knife_aim_point(*enemy);
    Enablebombset::Mee->Towardsposition = Positiontospot;
    const Vec3 here = object().position();
    const Vec3 way = Positiontospot - here;
    const float stride = speed * game_time::delta();
    // At 30 units a second and a 0.02-second frame the stride is 0.6; a knife nearer than that
    // lands on the point instead of passing it. This also keeps a way of zero length from reaching
    // unit.
    if (glm::length(way) <= stride) return object().set_position(Positiontospot);
    // Turned along its way, the blade spins end over end and its camera stays behind it.
    object().look_at(Positiontospot);
    object().set_position(here + unit(way) * stride);
}

void Enableknifes::on_trigger_enter(Collider& other) {
    const Ref<Object> enemy = target();
    Object& struck = other.object();
    // The root is matched by name, so it does not matter which part of the target is touched.
    if (has_struck_ || !enemy || struck.root().name != enemy->name) return;
    if (struck.tag != "Enemy" && struck.tag != "Enemyhead") return;
    // His other limbs come in at the same moment, and would count the kill again.
    has_struck_ = true;
    Bloodeffect->set_active(true);
    Killit();
}

void Enableknifes::Killit() {
    if (!Pausescreen::Ismute)
        if (const auto source = object().get<SoundSource>()) source->play(Knifehitsound, false);
    MoveAI::Iskilledbyknife = true;
    // After a timeout the hit costs no health and earns neither a kill nor the bonus.
    if (timed_out()) {
        object().set_active(false);
        return;
    }
    if (const Ref<Object> enemy = target()) {
        Enablebombset::Mee->Isthorwn = false;
        enemy->root().send_up({"Checkhealth", Damage});
    }
    if (Showforthis) {
        Knifeobj->set_active(false);
        // The knife's object stays active until then, with the blood effect still on.
        after(camera_linger, &Enableknifes::Disableit);
    } else {
        Disableit();
        game_time::set_scale(1);
    }
    settings::add_int(Upgradepage::Totalsilentkills, 1);
}

void Enableknifes::Disableit() {
    Enablebombset::Mee->Isthorwn = false;
    Knifeobj->set_active(false);
    Bloodeffect->set_active(false);
    object().set_active(false);
    if (has_camera_player() && Showforthis) {
        UIcontrol::Mee->Enablecontrols();
        Player::Mee->resume_view();
        Cameraobj->set_active(false);
    }
    UIcontrol::Extrabonus += bonus;
}

void Enableknifes::on_disable() {
    object().set_local_position(Pos);
    object().set_local_rotation(no_rotation);
    Knifeobj->set_active(false);
    // A timeout cancels a pending Faster, so normal speed has to be restored here too.
    game_time::set_scale(1);
}
