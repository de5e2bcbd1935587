/*
 * Sets up the mission HUD and holds the helpers that hide, show and refresh it. on_create picks
 * the loadout through Setpos and clears the mission's counters; on_start then hands the guns to
 * Changeweapon, shows the stock, and starts the sounds. The loadout must be set first, because
 * on_start reads it. Other methods of the class use the helpers when a panel closes, an item is
 * spent or the mission ends.
 */
#include "flow/uicontrol.h"

#include "enemies/moveai.h"
#include "flow/game_layers.h"
#include "flow/hud_places.h"
#include "flow/leveltarget.h"
#include "flow/pausescreen.h"
#include "flow/showlevels.h"
#include "levelmap/levelselection.h"
#include "platform/device/settings.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/text.h"
#include "platform/scene/scenes.h"
#include "platform/texts.h"
#include "platform/tween/tween.h"
#include "player/meleeclick.h"
#include "player/player.h"
#include "player/sniper.h"
#include "player/weaponmanager.h"
#include "player/weaponscript.h"
#include "results/checklevelstatus.h"
#include "shops/meleepage.h"
#include "upgrades/upgradepage.h"

namespace {

// The same number stands in showlevels.cpp, where it mutes the music; the two must change
// together.
constexpr int helicopter_theme = 5;
constexpr float parked_x = 10;

// Matches part of the name, so "Helplevel1" counts as a tutorial, as does a scene with another
// number.
bool in_tutorial_scene() { return contains(scenes::current(), "Helplevel"); }

}  // namespace

void UIcontrol::on_create() {
    Mee = this;
    if (Crosshairimage) Crosshairimage->set_active(false);
    Initialtext->set_active(false);
    // Has to come before the melee copy and the magazine text below, as both take values that
    // Setpos may change.
    Setpos();
    // Meleenow sets Meleetypeattack to 0 on a miss and takes the item back from this copy on the
    // next hit.
    InitialMeleetypeattack = Meleetypeattack;
    for (auto overlay : {Bloodimage, Bloodlevellow}) tween::fade(overlay, {.alpha = 0, .time = 0.01f});
    Meleeclick::Clickcount = 0;
    Noofbullets->text = number_text(Sniper::Magazinesvalue);

    // These counters are static and outlive the scene, so without the reset a mission would start
    // with the results of the one before.
    Checklevelstatus::Totaltimebonus = 0;
    Checklevelstatus::remainingDuration = 0;
    Checklevelstatus::Totalaccuracy = 0;
    Checklevelstatus::Noofkilled = 0;
    Checklevelstatus::Noofheadshots = 0;
    Extrabonus = 0;
    MoveAI::Iskilledbyknife = false;

    // Keeps the player's settling into cover out of the intro flight.
    tween::volume(object(), {.volume = 0, .time = 0.001f});
    tween::volume(object(), {.volume = 1, .time = 0.15f, .delay = 2});
}

void UIcontrol::Setpos() {
    // The tutorial gets a fixed loadout with its own gun values, whatever the player has selected.
    // In other scenes the gun values are left as they are.
    if (in_tutorial_scene()) {
        Primaryweapon = 7;
        Secondaryweapon = 1;
        Sniper::Powervalue = 80;
        Sniper::Magazinesvalue = 10;
        Weaponscript::Powervalue = 10;
        Weaponscript::Magazinesvalue = 20;
        Meleetypeattack = 2;
        Meleeclick::Clickcount = 0;
    } else {
        Primaryweapon = Upgradepage::Selectedsnipergun;
        Secondaryweapon = Upgradepage::Selectedassaultgun;
        Meleetypeattack = Meleepage::Meleecountselected;
    }
}

void UIcontrol::on_start() {
    // Changeweapon::Mee must be set by now, and so must Leveltarget::Mee for the lines that
    // follow.
    take_up_primary();
    input::set_multi_touch(true);
    Checkkilledenemies();
    if (Leveltarget::Mee->Issnipermode) {
        const Vec3 place = Checkbomb->local_position();
        // Both buttons end up at the same spot, as the knife button takes the height and depth of
        // the bomb button too.
        for (auto button : {Checkbomb, Checkknife}) button->set_position({parked_x, place.y, place.z});
    }

    // These purchases last one mission.
    for (const char* key : {Upgradepage::Armorunlocked, Upgradepage::Meleeunlocked, Upgradepage::Snippergunsilent,
                            Upgradepage::Assalutgunsilent})
        settings::set_text(key, "000000");
    Checkvalues();

    after(4.5f, &UIcontrol::Initialreloadsound);
    Normalsound();
    if (auto themes = scenes::all<Showlevels>(); !themes.empty()) Showlevelref = themes[0];
    const bool airborne = Levelselection::Selectedthemenumber == helicopter_theme;
    if (Helipadobj) Helipadobj->set_active(airborne);
    if (Helipadobj && airborne) {
        Helipadinside();
        tween::volume(Helipadobj, {.volume = 0, .time = 0.01f});
        tween::volume(Helipadobj, {.volume = 1, .time = 1.5f, .delay = 3});
    }

    if (Player::Mee) _player = Player::Mee;
    if (_player && Pausescreen::Ismute) Pausescreen::set_mute(true);
    // Spreads the buttons for the screen's width five seconds in; tutorial scenes keep the
    // positions they were built with.
    if (!in_tutorial_scene()) after(5, &UIcontrol::Setpositions);
}

void UIcontrol::take_up_primary() {
    run(Changeweapon::Mee->Changeweaponnow(Primaryweapon, Secondaryweapon, 0));
    Weaponmanager::Changedweaponnumber = Primaryweapon;
}

void UIcontrol::Setpositions() {
    const auto place = [](Ref<Object> button, float design_x) {
        // Only x is replaced, so height and depth stay as the scene has them.
        const Vec3 at = button->position();
        button->set_position({UIResolutionSet::newPosX(design_x), at.y, at.z});
    };
    place(Swapbtn, hud_x::swap);
    place(Firebtn, hud_x::fire);
    place(Zoombtn, hud_x::zoom);
    place(Dockbtn, hud_x::dock);
    // In sniper mode the item buttons must stay parked where on_start put them.
    if (Leveltarget::Mee->Issnipermode) return;
    place(Checkknife, hud_x::knife);
    place(Checkbomb, hud_x::bomb);
}

void UIcontrol::Disablecontrols() {
    // Two things hide the HUD: the group moves to the hidden depth, and the mask leaves Cam just
    // the interface layer. Enablecontrols undoes both.
    UIcontrolsgrp->set_position({0, 0, hud_z::hidden});
    Cam->mask = mask_of(layer::interface);
    if (Crosshairimage) Crosshairimage->set_active(false);
}

void UIcontrol::Enablecontrols() {
    UIcontrolsgrp->set_position({0, 0, hud_z::shown});
    Meleesetup->set_active(false);
    Cam->mask = mask_of(layer::interface, layer::enemy_overlay);
}

void UIcontrol::Checkvalues() {
    Totalknifes = settings::get_int(Upgradepage::Knifesavailable);
    Totalbombs = settings::get_int(Upgradepage::Bombsavailable);
    Totalmedikits = settings::get_int(Upgradepage::Medikitavailable);
    Availableknifes->text = std::to_string(Totalknifes);
    Availablebombs->text = std::to_string(Totalbombs);
    Availablemedikit->text = std::to_string(Totalmedikits);
}

void UIcontrol::restore_crosshair() {
    // Enablecontrols does not touch the crosshair, so a caller that wants it back calls this as
    // well.
    if (Iszoomclicked && Crosshairimage) Crosshairimage->set_active(true);
}

void UIcontrol::restore_target_icons() {
    if (!_player) return;
    if (_player->Knifeobj->active()) _player->Checkknifes(true);
    if (_player->Bombobj->active()) _player->Checkbombs(true);
}

void UIcontrol::renew_melee_offer() {
    if (!_player) return;
    // The old offer is dropped before the search, so that Checkenemies does not start from a stale
    // one.
    _player->Ismeleeattack = false;
    _player->Checkenemies();
}
