/*
 * Keeps the player's health and armor and carries out his two ways of failing. Checkhealth()
 * spends armor first, then health, and ends in Dieanim() when health runs out; Playerspotted() is
 * the other way. Both go through collapse() and end in Showlevelfail(), at once or after two
 * seconds. Health counts points, while temp and Armortemp hold the fractions drawn on the bars, so
 * a change to one has to be matched in the other.
 */
#include "enemies/moveai.h"
#include "flow/leveltarget.h"
#include "flow/uicontrol.h"
#include "platform/anim/animator.h"
#include "platform/nav/agent.h"
#include "platform/render/sprite.h"
#include "platform/render/text.h"
#include "platform/scene/game_time.h"
#include "platform/tween/tween.h"
#include "player/player.h"
#include "presentation/camfollow.h"
#include "presentation/level1help.h"
#include "presentation/level2help.h"

namespace {

constexpr float full_health = 100;
constexpr float low_health = 30;
constexpr float least_tutorial_health = 20;

void fill_bar(Ref<Object> bar, float fill) { bar->set_local_scale({std::max(fill, 0.0f), 1, 1}); }

void splash_blood(Ref<Object> splash) {
    splash->get<Sprite>()->set_enabled(true);
    tween::rotate(splash, {.z = splash->angles().z + 90, .time = 0.015f, .ease = Ease::linear});
    tween::fade(splash, {.alpha = 0.5f, .time = 0.15f});
    tween::fade(splash, {.alpha = 0, .time = 0.15f, .delay = 0.25f});
}

void show_silencer_hint(Ref<Object> panel) {
    panel->child("Text")->get<Text>()->text = "Use a silencer along with your gun to make a deadly weapon. ";
    if (const auto button = panel->child("Okbtn")) button->set_active(false);
    panel->set_active(true);
    tween::move(panel, {.y = 3, .time = 0.1f, .ease = Ease::linear, .local = true});
    tween::fade(panel, {.alpha = 0, .time = 0.001f});
    tween::fade(panel, {.alpha = 1, .time = 0.5f, .delay = 1});
    tween::fade(panel, {.alpha = 0, .time = 0.5f, .delay = 4});
}

}  // namespace

const MessageTable& Player::messages() const {
    static const MessageTable table{{"Checkhealth", &Player::Checkhealth}};
    return table;
}

void Player::start_health() {
    UIcontrol& hud = *UIcontrol::Mee;
    Health = Availableinitialhealth;
    Initialhealth = full_health;
    Armorhealth = Availablearmorhealth;
    if (Armorhealth <= 0) {
        Armortemp = 0;
        fill_bar(hud.Armorhealth, 0);
    }
    // A player who would begin with no health gets 5 points, which fills the bar to 5 / 100 =
    // 0.05.
    if (Health <= 0) {
        Health = 5;
        hud.Scalemedikitmax();
    }
    temp = Health / full_health;
    fill_bar(hud.Playerhealth, temp);
}

void Player::Checkhealth(float Damage) {
    if (MoveAI::Islevelcomplete) return;
    UIcontrol& hud = *UIcontrol::Mee;
    // With Armorhealth 50 and Armortemp 0.1, a hit of 20 gives 0.1 - 0.4 = -0.3: the bar is held
    // at 0, health is untouched, and the next hit goes to health. start_health() zeroes Armortemp
    // when there is no armor, so the division is not reached with an Armorhealth of 0.
    if (Armortemp > 0) {  // any armor at all takes the whole hit
        Armortemp -= Damage / Armorhealth;
        return fill_bar(hud.Armorhealth, Armortemp);
    }

    temp -= Damage / Initialhealth;
    if (temp >= 0) fill_bar(hud.Playerhealth, temp);
    if (Health > 0) {
        Health -= Damage;
        splash_blood(hud.Bloodimage);
        if (Health > low_health) {
            // Lowhealth() changes only the alpha, so the sprite is enabled here and faded to
            // nothing, ready for a later hit.
            hud.Bloodlevellow->get<Sprite>()->set_enabled(true);
            Hidelowhealth();
        }
    }
    if (Health >= low_health) return;

    // In the tutorials damage cannot kill: a hit of 50 at 35 points gives -15, which is raised to
    // 20 and shown as 0.2. The return comes before the death check.
    if (Level1help::Mee || Level2help::Mee) {
        Health = least_tutorial_health;
        return fill_bar(hud.Playerhealth, Health / full_health);
    }
    Lowhealth();
    if (Health > 0) return;
    Hidelowhealth();
    Dieanim();
}

void Player::Lowhealth() { tween::fade(UIcontrol::Mee->Bloodlevellow, {.alpha = 0.25f, .time = 0.15f}); }

void Player::Hidelowhealth() {
    tween::fade(UIcontrol::Mee->Bloodlevellow, {.alpha = 0, .time = 0.01f});
    cancel(&Player::Lowhealth);
}

/// What death and being spotted share.
void Player::collapse(PlayerPose final_pose) {
    Isrunning = false;
    Scalein();
    if (is_aiming()) Disablefps();
    if (const auto agent = object().get<Agent>(); agent && !Leveltarget::Mee->Issnipermode) agent->stop();
    UIcontrol::Mee->Disablecontrols();
    Weaponanim->set_enabled(false);
    Changerotaionofanim(0);
    // Written last, because Disablefps() above sets the duck pose and would overwrite it.
    set_pose(final_pose);
}

void Player::Dieanim() {
    if (Isplayerdead) return;
    // Set before collapse(), where Disablefps() checks it and leaves out the delayed Idle().
    Isplayerdead = true;
    collapse(PlayerPose::death);
    Showlevelfail();
    game_time::set_scale(0.5f);
    after(0.5f, &Player::Makefastertime);
}

void Player::Makefastertime() { game_time::set_scale(1); }

void Player::Playerspotted() {
    if (Istimeout) return;
    if (const auto agent = object().get<Agent>()) agent->speed = 0;
    // Pending routines and timers go first, as one of them could move him on or change his pose.
    // The timer for Showlevelfail() has to be started after this, or it would be cancelled too.
    stop_routines();
    cancel_all();
    UIcontrol::Mee->Alphascreen->set_active(true);
    Camfollow::Mee->object().move_by({0, 0, 3});
    Istimeout = true;
    collapse(PlayerPose::spotted);
    // collapse() may have gone through Disablefps(), which schedules a new Idle() while
    // Isplayerdead is false.
    cancel(&Player::Idle);
    after(2, &Player::Showlevelfail);
    if (Spotenemy) Spotenemy->set_active(true);
    show_silencer_hint(UIcontrol::Mee->Initialtext);
}

void Player::Showlevelfail() { UIcontrol::Mee->Showlevelfail(); }
