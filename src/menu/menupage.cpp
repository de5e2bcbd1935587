#include "menu/menupage.h"

#include "flow/game_layers.h"
#include "flow/pausescreen.h"
#include "levelmap/energuypage.h"
#include "levelmap/levelselection.h"
#include "menu/menu_tweens.h"
#include "platform/audio/audio.h"
#include "platform/audio/sound_source.h"
#include "platform/device/settings.h"
#include "platform/render/camera.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scenes.h"
#include "platform/tween/path.h"
#include "platform/tween/tween.h"
#include "player/player.h"
#include "results/checklevelstatus.h"
#include "shops/currentupgradespage.h"
#include "upgrades/purchasegun.h"
#include "upgrades/upgradepage.h"

namespace {

using menu_tweens::fade, menu_tweens::fade_children;

/// What the background camera draws once the backdrop may show.
constexpr LayerMask backdrop_only = mask_of(layer::menu_backdrop);

/// A page that comes back from a mission skips the flight: its camera stands where the flight ends.
void jump_to_flight_end() {
    if (auto camera = scenes::find_tagged("MainCamera"))
        tween::move_along(camera, Path::named("Path1"), {.time = 0, .ease = Ease::linear});
}

}  // namespace

void Menupage::on_create() {
    if (!Mee) {
        Mee = this;
        Player::Availableinitialhealth = 100;  // the second tutorial lowers it
    }
    for (auto root : scenes::roots())
        if (root->active_in_tree())
            for (auto source : root->all_in_tree<SoundSource>())
                if (source->object().active_in_tree()) Allaudio.push_back(source);
    if (settings::get_int(Upgradepage::Issoundmute, 0) == 0) {
        Pausescreen::Ismute = true;
        Offtext->set_active(false);
        Ontext->set_active(true);
    }
    if (Pausescreen::Ismute)
        for (auto source : Allaudio) source->mute = true;
    audio::set_muted(Pausescreen::Ismute);  // a mission may have left the output silenced
}

void Menupage::on_start() {
    game_time::set_scale(1);
    if (Upgradepage::Isfromlevel)
        return_from_mission(Checklevelstatus::Showgroup == "Levelcomplete");
    else
        play_intro();

    Upgradepage::Isfromlevel = false;
    if (Purchasesetup) Purchasesetup->set_active(false);  // the guided purchase has its own group
    fade_children(Quitset, 0, 0.01f, 0.01f);
    after(6, &Menupage::runActionss);
    // The guide locks the page's other buttons, so it is offered only when the player can pay for the gun.
    if (Purchasegun::family_to_guide()) Purchasegunsetupstatus();
}

/// Back from a mission the flight is skipped: the page that the outcome calls for comes in behind the loading
/// overlay, and the backdrop shows once it is there.
void Menupage::return_from_mission(bool won) {
    after(2, &Menupage::Showbgnow);
    Bgcam->get<Camera>()->mask = 0;
    if (won) {
        after(1, &Menupage::Menudown);
        Showloading();
        after(1.5f, &Menupage::Showlevelpageanim);
    } else {
        Menudown();
        Showloading();
        after(1, &Menupage::Showinventroy);
    }
    jump_to_flight_end();
    Previousscene = won ? "Menu" : "Levelselection";
    if (Energuypage::Mee) {
        if (!won && Energuypage::Mee->Energycount < 1) after(2, &Menupage::Makeenergyup);
        Energuypage::Mee->after(2, &Energuypage::Checkenergiesnow);
    }
    fade(Titlepreview, 0, 0.01f);
    fade(Titlepreview, 1, 0.15f, 1);
}

void Menupage::Menudown() {
    tween::move(Menugroup, {.y = -10, .time = 0.02f, .delay = 0.02f});
    fade(Bg, 0, 0.15f, 0.55f);
    fade(Contract, 0, 0.15f, 0.5f);
    fade(Killingspree, 0, 0.15f, 0.4f);
    fade(Inventory, 0, 0.15f, 0.3f);
    tween::move(Signinset, {.y = 50, .time = 0.015f, .delay = 0.02f, .ease = Ease::linear});
    tween::move(Headerbar, {.y = 3.66f, .time = 0.01f, .ease = Ease::out_back});
    fade(Headerbar, 1, 0.25f, 0.2f, Ease::out_back);
    cancel(&Menupage::Changetomenu);
    after(2, &Menupage::Changepresent);
    cancel(&Menupage::Moveleft);
    cancel(&Menupage::Moveright);
}

void Menupage::Menuup() {
    fade_children(Menugroup, 0, 0.01f);
    tween::move(Menugroup, {.y = 0, .time = 0.02f});
    fade(Bg, 1, 0.5f, 0.5f);
    fade(Contract, 1, 0.5f, 0.65f);
    fade(Killingspree, 1, 0.5f, 0.5f);
    fade(Inventory, 1, 0.5f, 0.5f);
    fade_children(Signinset, 1, 0.01f);
    tween::move(Signinset, {.y = 3.64f, .time = 1, .ease = Ease::linear, .local = true});
    after(2, &Menupage::Changetomenu);
    cancel(&Menupage::Changepresent);
    after(4, &Menupage::Moveright);
    after(4, &Menupage::Cancelhide);
}

void Menupage::Changepresent() { Presentscene = "Notmenu"; }

void Menupage::Changetomenu() { Presentscene = "Menu"; }

void Menupage::Cancelhide() { Levelselection::Mee->cancel(&Levelselection::Hideautopopup); }

void Menupage::Showlevelpageanim() { Levelselection::Mee->Showlevelpage(); }

void Menupage::Showinventroy() {
    Currentupgradespage::Mee->Showcurrentupgrades();
    Upgradepage::Mee->Upgradeup();
}

void Menupage::Makeenergyup() { Energuypage::Mee->Energyup(); }

void Menupage::Showbgnow() { Bgcam->get<Camera>()->mask = backdrop_only; }

void Menupage::runActionss() {
    if (!settings::has("PlayingForFirstTime")) settings::set_int("PlayingForFirstTime", 1);
}
