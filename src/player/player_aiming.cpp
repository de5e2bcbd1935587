/*
 * Opens and closes the aiming view and runs the reload and weapon swap that depend on it.
 * Dockmove() toggles the view: a first step sets the pose and timers, and a delayed step switches
 * Fpssetup and Maincam against each other. Isdocking is raised at the start and cleared by a
 * timer, which keeps other input out in between. is_aiming() reads Fpssetup itself, so its answer
 * changes only when the delayed step runs.
 */
#include "flow/uicontrol.h"
#include "platform/tween/tween.h"
#include "player/player.h"
#include "presentation/level1help.h"

namespace {

constexpr Vec3 crosshair_in_view{0, 0, 10};
constexpr Vec3 crosshair_out_of_view{100, 0, 10};

void place_crosshair(Vec3 position) {
    if (const auto hud = UIcontrol::Mee; hud && hud->Crosshairimage) hud->Crosshairimage->set_position(position);
}

}  // namespace

void Player::Dockmove() {
    UIcontrol::Mee->Isdocking = true;
    // A timer left from the previous change would otherwise clear Isdocking in the middle of this
    // one.
    cancel(&Player::Isdockfalse);
    is_aiming() ? Disablefps() : Enablefps();
}

void Player::Enablefps() {
    // The view opens at 0.8 seconds, Idle() settles the pose at 0.85, and Nowenablefps() starts
    // one more second, so Isdocking clears after about 1.8.
    after(0.8f, &Player::Nowenablefps);
    set_pose(PlayerPose::rise);
    after(0.85f, &Player::Idle);
    withdraw_melee_offer();
    if (const auto hud = UIcontrol::Mee) {
        hud->play_sound(hud->Playerdownsound);
        hud->Helipadoutside();
    }
}

void Player::Nowenablefps() {
    UIcontrol& hud = *UIcontrol::Mee;
    show_weapon_cameras(true);
    Checkknifes(false);
    Checkbombs(false);
    Fpssetup->set_position(object().position());
    Fpssetup->set_active(true);
    Maincam->set_active(false);
    hud.Control->set_active(false);
    place_crosshair(crosshair_in_view);
    hud.run(hud.MakeIsfps());
    after(1, &Player::Isdockfalse);
    withdraw_melee_offer();
    Scaleout();
    if (Level1help::Mee && Level1help::Mee->Helpcount == 2) Level1help::Mee->Checkhelp(3);
    // Goes through Hideit(), which shows the gun, switches off bomb and knife and settles the pose
    // with Idle().
    Hideweapon(true, 0);
}

void Player::Disablefps() {
    after(0, &Player::Nowdisablefps);
    set_pose(PlayerPose::duck);
    // For a dead player Idle() would replace the death pose, so it is not scheduled.
    if (!Isplayerdead) after(0.82f, &Player::Idle);
    after(1, &Player::Isdockfalse);
    if (const auto hud = UIcontrol::Mee) {
        hud->play_sound(hud->Playerdownsound);
        hud->Helipadinside();
    }
}

void Player::Nowdisablefps() {
    Fpssetup->set_active(false);
    Maincam->set_active(true);
    UIcontrol::Mee->Control->set_active(true);
    place_crosshair(crosshair_out_of_view);
    Scalein();
}

void Player::Isdockfalse() { UIcontrol::Mee->Isdocking = false; }

void Player::Reload() {
    UIcontrol& hud = *UIcontrol::Mee;
    // Remembered before Disablefps() starts closing the view, since three later steps depend on
    // where he was. From the aiming view, Enablefps() starts at 1.7 seconds and the view is open
    // at 2.5, before Isreloading clears at 3.
    const bool was_aiming = is_aiming();
    if (was_aiming) Disablefps();
    set_pose(PlayerPose::reload);
    after(1.7f, &Player::Idle);
    if (was_aiming) after(1.7f, &Player::Enablefps);
    hud.Isreloading = true;
    after(3, &Player::Reloadfalse);
    if (was_aiming && hud.Iszoomclicked) hud.run(hud.Zoomnow(2.6f));
}

void Player::Reloadfalse() { UIcontrol::Mee->Isreloading = false; }

Routine Player::Swapweapon() {
    if (Isrunning) co_return;
    if (Maincam->active()) {
        co_await next_frame();
        set_pose(at_left_cover() ? PlayerPose::left_swap : PlayerPose::right_swap);
        // Idle() ends the swap pose at 0.85 seconds, ahead of the release of Isswaping at 1.15.
        after(0.85f, &Player::Idle);
        co_await seconds(1.15f);
    } else {
        co_await seconds(1.85f);
        if (!Isrunning && UIcontrol::Mee->Isdocking) Enablefps();
    }
    UIcontrol::Mee->Isswaping = false;
}

void Player::Enablefollowbullet() {
    Followbulletsetup->set_parent(nullptr);
    Followbulletsetup->set_active(true);
    place_crosshair(crosshair_out_of_view);
    show_weapon_cameras(false);
    tween::fade(UIcontrol::Mee->Bloodlevellow, {.alpha = 0, .time = 0.15f});
}

void Player::resume_view() {
    // The main camera and the aiming view exclude each other, so the one follows from the other.
    Maincam->set_active(!is_aiming());
    if (!is_aiming()) return;
    show_weapon_cameras(true);
    place_crosshair(crosshair_in_view);
    if (const auto hud = UIcontrol::Mee) hud->restore_crosshair();
}

void Player::show_weapon_cameras(bool shown) {
    for (const char* path : {"Weapon Camera", "Weapon Camera/Cameraweapon"}) Fpssetup->child(path)->set_active(shown);
}
