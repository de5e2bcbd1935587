#include <algorithm>
#include <cmath>

#include "flow/game_layers.h"
#include "flow/gameconfigs.h"
#include "flow/pausescreen.h"
#include "levelmap/energuypage.h"
#include "levelmap/levelselection.h"
#include "menu/exitpage.h"
#include "menu/match3likepopups.h"
#include "menu/menupage.h"
#include "menu/menusounds.h"
#include "platform/audio/audio.h"
#include "platform/audio/sound_source.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "shops/currentupgradespage.h"
#include "upgrades/upgradepage.h"

namespace {

/// The ray reaches what lies in front of the main menu, so that a popup over it takes the touch.
constexpr LayerMask over_main_menu = mask_of(layer::main_menu, layer::menu_popups, layer::loading_overlay);

void click(int number) { Menusounds::Mee->Playbuttonsound(number); }

void request_ad() {
    if (GameConfigs::mee) GameConfigs::mee->ShowAd();
}

void hand_music_to_map() {
    Menusounds::Mee->Stopall(2);
    Menusounds::Mee->Levelselectionsound();
    click(Menusounds::navigation_click);
}

}  // namespace

void Menupage::on_frame() {
    if (input::back_pressed() && !Isloading && Previousscene == "Menu" && Presentscene == "Menu") go_back();
    for (const Touch& touch : input::touches()) {
        if (touch.phase != TouchPhase::began) continue;
        ray = object().get<Camera>()->screen_ray(touch.position);
        hit = physics::cast(ray, 1000, over_main_menu);
        // Only the main menu's own parts answer; a popup of another page in front of them only stops the touch.
        if (hit && hit->object->layer == layer::main_menu) dispatch(hit->object->name, *hit->object);
    }
}

void Menupage::go_back() {
    if (Issettingsopen) {
        Issettingsopen = false;
    } else if (Energuypage::Mee && Energuypage::Mee->Isenergyshowing) {
        Energuypage::Mee->Energydown();
    } else {
        logs::debug("Quit {}", Presentscene);
        if (Isquitshowing)
            Quitdown();
        else
            Quitup();
    }
}

void Menupage::dispatch(const std::string& name, Object& touched) {
    // Until the menu has gone, its buttons stay within reach; a second one tapped would bring its own page in over
    // the first one's, and the two would tangle.
    const bool page_coming = is_pending(&Menupage::Showlevelpageanim) || is_pending(&Menupage::Showinventroy);
    if (page_coming && (name == "Contract" || name == "Inventory")) return;
    if (name == "Contract") {
        logs::debug("Contractbtn...");
        request_ad();
        after(0.25f, &Menupage::Menudown);
        after(0.25f, &Menupage::Showloading);
        after(1.25f, &Menupage::Showlevelpageanim);
        hand_music_to_map();
        Previousscene = "Menu";
        Buttonanim(touched);
    } else if (name == "Inventory") {
        logs::debug("inventarybtn...");
        request_ad();
        after(0.25f, &Menupage::Menudown);
        after(0.25f, &Menupage::Showloading);
        after(1, &Menupage::Showinventroy);
        Currentupgradespage::Mee->Isinupgrade = "Menu";
        choose_level_for_upgrades();
        hand_music_to_map();
        Previousscene = "Menu";
        Presentscene = "Notmenu";
        Buttonanim(touched);
    } else if (name == "Yesbutton") {
        device::quit();
    } else if (name == "Nobutton") {
        Buttonanim(touched);
        Quitdown();
        device::cancel_quit();
        click(Menusounds::navigation_click);
    } else if (name == "Help") {
        Setgroup->set_active(false);
        Helpset->set_active(true);
        Ishelpclicked = true;
        click(Menusounds::panel_click);
    } else if (name == "Settingsclose") {
        if (Ishelpclicked && Helpset->active()) {
            Helpset->set_active(false);
            Setgroup->set_active(true);
        } else {
            Issettingsopen = false;
        }
        click(Menusounds::panel_click);
    } else if (name == "Freedownloadbtn") {
        Buttonanim(touched);
        device::open_link(ExitPageImage::linkToTryMe);
        logs::debug("jorvan  EXITPAGE={}", ExitPageImage::linkToTryMe);
    } else if (name == "Settings") {
        Buttonanim(touched);
        Issettingsopen = true;
        ABoutset->set_active(false);
        Helpset->set_active(false);
        Setgroup->set_active(true);
        click(Menusounds::panel_click);
    } else if (name == "Notification_Off" || name == "Notification_On") {
        if (name == "Notification_Off")
            Match3LikePopups::obj->Notific_On();
        else
            Match3LikePopups::obj->Notific_Off();
        Ishelpclicked = false;
        click(Menusounds::panel_click);
    } else if (name == "Soundbtn") {
        Ishelpclicked = false;
        toggle_sound();
        click(Menusounds::panel_click);
    }
}

void Menupage::toggle_sound() {
    const bool turning_on = Ontext->active();
    if (Pausescreen::Ismute == turning_on) {
        Pausescreen::Ismute = !turning_on;
        settings::set_int(Upgradepage::Issoundmute, turning_on ? 1 : 0);
    }
    for (auto source : Allaudio) source->mute = !turning_on;
    audio::set_muted(!turning_on);
    Ontext->set_active(!turning_on);
    Offtext->set_active(turning_on);
}

/// The upgrade page opened from here prepares the highest unlocked level. Past the last win that number lies beyond
/// the last level, which has no record and no reward, so the last level is taken instead; the stored number stays.
void Menupage::choose_level_for_upgrades() {
    const int unlocked = Upgradepage::unlocked_level();
    Levelselection::Selectedlevel = std::min(unlocked, Match3LikePopups::totalLevels);
    const int r = Levelselection::Selectedlevel % 25;
    const int k = r == 0 ? 24 : r - 1;
    Levelselection::Selectedthemenumber = static_cast<int>(std::nearbyint(Levelselection::Mee->Selectedtheme[k]));
}
