/*
 * Changes what the player holds: gun, knife or bomb. Requests pass through Hideweapon(), which
 * stores the wanted state in Enablevalue and lets a timer call Hideit() to apply it; showing the
 * gun also puts the items away and returns to Idle(). The target icons and the planting of a bomb
 * are handled here as well.
 */
#include "enemies/disableplayerai.h"
#include "flow/uicontrol.h"
#include "platform/anim/animator.h"
#include "player/enablebombset.h"
#include "player/player.h"
#include "presentation/camfollow.h"
#include "presentation/level2help.h"

void Player::show_gun(bool shown) {
    Totalguns->set_active(shown);
    Weaponanim->object().set_active(shown);
}

void Player::Hideweapon(bool status, float timeval) {
    if (!Isthrow) set_pose(PlayerPose::put_gun_away);
    Enablevalue = status;
    // One timer serves both directions and Enablevalue holds the latest wish, so an older timer
    // must not fire early.
    cancel(&Player::Hideit);
    after(timeval, &Player::Hideit);
}

void Player::Hideit() {
    show_gun(Enablevalue);
    if (Enablevalue) {
        Bombobj->set_active(false);
        Knifeobj->set_active(false);
        Idle();
        if (Level2help::Mee && Level2help::Mee->Helpcount == 3) Level2help::Mee->Checkhelp(4);
    }
    Isthrow = false;
}

void Player::take_in_hand(Ref<Object> item, Ref<Object> other) {
    Hideweapon(false, 0);
    // Checked before `other` is switched off below. When swapping knife for bomb, the put-away
    // pose plays for 0.8 seconds before the holding pose.
    if (other->active()) {
        set_pose(PlayerPose::put_gun_away);
        after(0.8f, &Player::Setanimcount);
    } else {
        Setanimcount();
    }
    item->set_active(true);
    other->set_active(false);
}

void Player::throw_item(PlayerPose throwing) {
    // Set first, so that Hideweapon() keeps the throwing pose; Hideit() brings the gun back and
    // clears the flag 1.5 seconds later.
    Isthrow = true;
    Enablebombset::Mee->Isthorwn = true;
    set_pose(throwing);
    Hideweapon(true, 1.5f);
}

void Player::Checkbombs(bool Enablestatus) { show_target_icons(&DisableplayerAI::Bombicon, Enablestatus); }

void Player::Checkknifes(bool Enablestatus) { show_target_icons(&DisableplayerAI::Knifeicon, Enablestatus); }

void Player::show_target_icons(Ref<Object> DisableplayerAI::*icon, bool shown) {
    if (is_aiming()) return;
    Ismeleeattack = false;
    // Hiding searches wider than showing, so icons lit within 15 units are still found after he
    // has moved off.
    for (const auto& root : roots_near(shown ? 15 : 100, "Enemy"))
        if (const auto marks = root->get<DisableplayerAI>(); marks && (*marks).*icon)
            ((*marks).*icon)->set_active(shown);
}

void Player::Bombplant() {
    show_gun(false);
    set_pose(PlayerPose::plant_bomb);
    Isbombplanting = true;
    after(3, &Player::Bombplanted);
    UIcontrol::Mee->Disablecontrols();
}

void Player::Bombplanted() {
    show_gun(true);
    Idle();
    Isbombplanting = false;
    Camfollow::Mee->Resetcamera1();
}
