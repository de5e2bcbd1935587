/*
 * Turns touches, the back key and two test keys into mission actions once per late frame. dispatch
 * offers a touch to three handlers in turn, each behind its own test of the player's state, and
 * touched_object supplies the hit object whose name or tag picks the action. That lookup also
 * records which fingers came down on the HUD and sets Isclicked. Opening the pause panel hides the
 * controls, and closing it brings them back only if they were shown before.
 */
#include <algorithm>
#include <utility>

#include "enemies/moveai.h"
#include "flow/gameconfigs.h"
#include "flow/hud_places.h"
#include "flow/leveltarget.h"
#include "flow/loading.h"
#include "flow/pausescreen.h"
#include "flow/premenu.h"
#include "flow/uicontrol.h"
#include "platform/device/settings.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/game_time.h"
#include "player/player.h"
#include "player/weaponmanager.h"
#include "presentation/level1help.h"
#include "presentation/level2help.h"
#include "shops/buyclick.h"

namespace {

void show_ad() {
    if (GameConfigs::mee) GameConfigs::mee->ShowAd();
}

}  // namespace

void UIcontrol::on_late_frame() {
    read_test_keys();
    // The test keys above still work after death or a timeout; the back key and touches do not.
    if (_player->Isplayerdead || _player->Istimeout) return;
    if (input::back_pressed()) go_back();
    for (const Touch& touch : input::touches()) dispatch(touch);
}

void UIcontrol::read_test_keys() {
    // Up alone gives 1 and Down alone -1; both in the same frame cancel out to 0.
    const int step = int(input::key_pressed("Up")) - int(input::key_pressed("Down"));
    if (step == 0) return;
    // The ranges 7 to 12 and 1 to 6 do not overlap, so swap() can tell from the number in hand
    // which gun is drawn. At 12 and 3, Up leaves the primary at 12 and raises the secondary to 4.
    Primaryweapon = std::clamp(Primaryweapon + step, 7, 12);
    Secondaryweapon = std::clamp(Secondaryweapon + step, 1, 6);
    take_up_primary();
    if (step > 0) Showheadshottext();
}

// One press undoes one thing, in this order: the quit prompt, an open popup, the pause panel. With
// none of them up, it raises the quit prompt. In either tutorial the key does nothing.
void UIcontrol::go_back() {
    if (Level1help::Mee || Level2help::Mee) return;
    Initialtext->set_active(false);
    if (Isquitshowing) {
        Quitdown();
    } else if (Buyclick::Mee && Buyclick::Mee->is_open()) {
        Buyclick::Mee->close_open_popup();
    } else if (Pausesetup->active()) {
        close_pause_panel();
    } else {
        game_time::set_scale(1);
        Quitup();
    }
}

void UIcontrol::dispatch(const Touch& touch) {
    const bool began = touch.phase == TouchPhase::began;
    // A run, reload or rise can't end while time stands still, so it must not lock the panel that stopped time.
    const auto frozen = [] { return game_time::scale() == 0; };
    const auto busy = [this] { return Isreloading || Isdocking; };
    // A finger number can come back for a later touch. An entry left from the earlier one would
    // make a touch that begins on the scene count as a HUD touch.
    if (began) std::erase(fingers_on_hud_, touch.finger);

    // A new touch can pass through all three blocks in one frame, and each test sees the flags as
    // the handler before it left them. If Clickcontrol starts a reload, the blocks below are
    // already shut unless time stands still.
    if (began && (frozen() || !(_player->Isrunning || busy())))
        if (auto hit = touched_object(touch)) Clickcontrol(hit->name, *hit);
    // Unlike the block above, this one does not look at Isrunning, so the quit prompt's buttons
    // also answer while the player runs.
    if (began && (frozen() || !busy()))
        if (auto hit = touched_object(touch)) Clickcontroller(hit->name, *hit);
    // A finger resting on Fire comes through here again each frame, which is what keeps the gun
    // firing. Stopped time does not open this block during a run or reload, unlike the two above.
    if ((began || touch.phase == TouchPhase::stationary) && !_player->Isrunning && !_player->Isplayerdead &&
        !Isreloading)
        if (auto hit = touched_object(touch)) Continuousfire(hit->name);
    if (touch.lifted()) std::erase(fingers_on_hud_, touch.finger);
}

/// Only what the HUD camera draws can be touched.
Ref<Object> UIcontrol::touched_object(const Touch& touch) {
    const auto hit = physics::cast(Cam->screen_ray(touch.position), physics::unlimited, Cam->mask);
    const bool on_hud = hit && hit->object->root().name == "UIsetup";
    // This lookup can run up to three times for one touch in a frame. Searching the list first
    // keeps the finger from being added twice.
    const bool came_down_on_hud = std::ranges::find(fingers_on_hud_, touch.finger) != fingers_on_hud_.end();
    if (on_hud && touch.phase == TouchPhase::began && !came_down_on_hud) fingers_on_hud_.push_back(touch.finger);
    // A finger that came down on the HUD keeps counting as a HUD touch after it slides off, until
    // it is lifted.
    Isclicked = on_hud || came_down_on_hud;
    return hit ? hit->object : nullptr;
}

void UIcontrol::Clickcontrol(const std::string& Objname, Object& Hitobject) {
    // A new press ends the previous fire state. If it landed on Fire, Continuousfire can set the
    // flag again later in the same frame.
    Isgunfire = false;
    if (Objname == "Zoom") {
        zoom();
    } else if (Objname == "Dock") {
        dock();
    } else if (Objname == "Swap") {
        swap();
    } else if (Objname == "Melee") {
        Meleenow();
    } else if (Hitobject.tag == "Bombicon") {
        throw_bomb(Hitobject);
    } else if (Objname == "Checkbombs") {
        if (lock_item_buttons()) toggle_bombs();
    } else if (Hitobject.tag == "Knifeicon") {
        throw_knife(Hitobject);
    } else if (Objname == "Checkknifes") {
        if (lock_item_buttons()) toggle_knives();
    } else if (Objname == "Medikit") {
        use_medikit();
    } else if (Objname == "Tap") {
        leave_tutorial();
    } else if (Objname == "Pausebutton") {
        pause();
    } else if (Objname == "Resume") {
        close_pause_panel();
        renew_melee_offer();
    } else if (Objname == "Sound") {
        Pausesetup->get<Pausescreen>()->toggle_sound();
    } else if (Objname == "Home") {
        go_home();
    } else if (Objname == "Okbtn") {
        Initialtext->set_active(false);
        game_time::set_scale(1);
    }
}

void UIcontrol::Clickcontroller(const std::string& Objectname, Object&) {
    if (Objectname == "Yesbutton") {
        Showlevelfail();
        Goto();
        logs::debug("Yes click");
    } else if (Objectname == "Nobutton") {
        Quitdown();
        logs::debug("No click");
    }
}

// With Fpssetup inactive, Fire calls Dockmove instead of shooting. Isfps then stays false for one
// second, so a finger kept on the button does not shoot before MakeIsfps sets it.
void UIcontrol::Continuousfire(const std::string& Objname) {
    if (Objname != "Fire") return;
    if (_player->Fpssetup->active()) {
        if (!Isfps) return;
        Isgunfire = true;
        send_to_gun("Gunfire");
        if (!MoveAI::Isattacking && !Issilentfire && Leveltarget::Mee) Leveltarget::Mee->Checkforsilenmission();
    } else if (!Isreloading) {
        _player->Dockmove();
        Isfps = false;
        run(MakeIsfps());
    }
}

void UIcontrol::send_to_gun(const Message& message) {
    if (Weaponmanager::Mee) Weaponmanager::Mee->Weapons[Weaponmanager::Changedweaponnumber]->send_up(message);
}

Routine UIcontrol::MakeIsfps() {
    co_await seconds(1);
    Isfps = true;
}

// With sec at 0.1, the gun gets its message after 0.1 s and Isswaping is cleared at 1.1 s.
// Isreloading is cleared in between, which lets touches through again before the swap flag falls.
Routine UIcontrol::Zoomnow(float sec) {
    co_await seconds(sec);
    send_to_gun("Zoom");
    Isreloading = false;
    co_await seconds(1);
    Isswaping = false;
}

void UIcontrol::zoom() {
    _player->Nowenablefps();
    Isswaping = true;
    run(Zoomnow(0.1f));
    // Flips on each press, so the helicopter's outside sound is requested on every second zoom
    // only, until dock() resets the flag.
    Iszoomclicked = !Iszoomclicked;
    if (Iszoomclicked) Helipadoutside();
    if (Level1help::Mee && Level1help::Mee->Helpcount == 3) Level1help::Mee->Checkhelp(4);
    play_sound(Zoomsound);
}

void UIcontrol::dock() {
    _player->Dockmove();
    Iszoomclicked = false;
    if (Isswaping) Isdocking = false;
}

void UIcontrol::swap() {
    if (Changeweapon::Mee) {
        run(_player->Swapweapon());
        // With 7 as primary, 1 as secondary and 7 in hand, 1 is drawn and 7 stowed; the next swap
        // finds 1 in hand and draws 7. Any number other than the primary's is treated as the
        // secondary.
        const bool had_primary = Weaponmanager::Changedweaponnumber == Primaryweapon;
        const int drawn = had_primary ? Secondaryweapon : Primaryweapon;
        const int stowed = had_primary ? Primaryweapon : Secondaryweapon;
        Weaponmanager::Changedweaponnumber = drawn;
        run(Changeweapon::Mee->Changeweaponnow(drawn, stowed, 0.5f));
        // Before the first rise there is no manager yet; it takes up the gun in use when it wakes.
        if (Weaponmanager::Mee) Weaponmanager::Mee->Changeweapon(drawn);
        if (Crosshairimage) Crosshairimage->set_active(false);
        play_sound(Swapsound);
    }
    Isswaping = true;
    _player->Checkbombs(false);
    _player->Checkknifes(false);
    _player->Hideweapon(true, 1);
}

void UIcontrol::pause() {
    logs::debug("pausebtn...");
    show_ad();
    _player->Checkbombs(false);
    _player->Checkknifes(false);
    hide_controls_for_panel();
    Pausesetup->set_active(true);
}

// Shared by the Resume button and the back key, so both ways out restore the same things.
void UIcontrol::close_pause_panel() {
    restore_target_icons();
    restore_controls_after_panel();
    Pausesetup->set_active(false);
    restore_crosshair();
}

void UIcontrol::hide_controls_for_panel() {
    // Has to be read before Disablecontrols hides the group. If the controls were already hidden
    // when the panel opened, the flag stays false and closing the panel leaves them hidden.
    controls_under_panel_ = UIcontrolsgrp->position().z == hud_z::shown;
    Disablecontrols();
}

void UIcontrol::restore_controls_after_panel() {
    // The exchange clears the flag as it reads it, so closing the panel a second time does not
    // bring up controls that something else has hidden since.
    if (std::exchange(controls_under_panel_, false)) Enablecontrols();
}

void UIcontrol::leave_tutorial() {
    logs::debug("Tapbtn...");
    show_ad();
    if (Level1help::Mee) {
        Loading::open("Helplevel2");
    } else if (Level2help::Mee) {
        Loading::open("Menu");
        settings::set_text(Premenu::Isshown, "true");
    }
}

void UIcontrol::go_home() {
    logs::debug("homebtn...");
    if (GameConfigs::mee) GameConfigs::mee->ShowVideoAd();
    // An open panel can have stopped time, so the scale goes back to 1 before the menu is opened.
    game_time::set_scale(1);
    Loading::open("Menu");
}
