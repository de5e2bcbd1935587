/*
 * Turns a released touch or the back key into an action on the upgrade page. on_frame finds the
 * touched object and hands it to Clickcontrol, which chooses the action by the object's name;
 * go_back undoes one layer for each press, from panel or popup to section to the page itself. The
 * two paths share a few fields: Guntype and Status keep an open section from being opened twice,
 * Upgradestatus tells go_back which layer it stands on, and Isclicked blocks most buttons once a
 * popup has been opened.
 */
#include <algorithm>

#include "levelmap/counttimer.h"
#include "levelmap/energuypage.h"
#include "levelmap/levelselection.h"
#include "menu/menupage.h"
#include "menu/menusounds.h"
#include "platform/device/ads.h"
#include "platform/device/settings.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/render/text.h"
#include "platform/tween/tween.h"
#include "shops/armorpage.h"
#include "shops/buyclick.h"
#include "shops/currentupgradespage.h"
#include "shops/equipmentpage.h"
#include "shops/page_touch.h"
#include "upgrades/gunupgradesetup.h"
#include "upgrades/purchasegun.h"
#include "upgrades/upgradepage.h"

namespace {

// Where the highlight of the side buttons stops, by section.
constexpr float sniper_row_y = 2.25f;
constexpr float assault_row_y = 1.369f;
constexpr float melee_row_y = 0.44f;
constexpr float armor_row_y = -0.45f;
constexpr float equipment_row_y = -1.35f;

// Without a Menusounds instance the click is silent, and the action it belongs to still runs.
void play_click(int clip) {
    if (Menusounds::Mee) Menusounds::Mee->Playbuttonsound(clip);
}

bool is_one_of(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

/// What is punched when it is let go: the buttons of the page, of its summary and of its gun cells.
bool punches_on_release(const Object& touched) {
    if (touched.name == "Pausebg") return false;
    const auto parent = touched.parent();
    if (!parent) return false;
    if (is_one_of(parent->name, {"Upgrade", "Currentupgrades", "Gunupgrades"})) return true;
    const auto grandparent = parent->parent();
    return grandparent && grandparent->name == "Currentupgrades";
}

}  // namespace

void Upgradepage::on_frame() {
    // On its way out to the main menu or the map the page takes no more touches: a section opened now would stay
    // over the page that comes in.
    if (is_pending(&Upgradepage::Upgradedown) || is_pending(&Upgradepage::Goingback)) return;
    // Comes before the popup and energy tests below because go_back is what closes those two
    // layers; placed after them, the back key could not reach it while one is open.
    if (input::back_pressed()) go_back();
    if (!input::pointer_released()) return;
    // A popup over the page takes its touches.
    if (Buyclick::Mee && Buyclick::Mee->is_open()) return;
    if (Energuypage::Mee && Energuypage::Mee->Isenergyshowing) return;
    // So does whatever the cameras above the page show there.
    const Ref<Object> touched = released_touch(*Cam, Cam->mask);
    if (!touched) return;
    Clickcontrol(Vec3(input::pointer(), 0), *touched);
    // The handler runs first, so any punch it gives Clickedbtn or Backbtn starts before this one
    // on the touched object.
    if (punches_on_release(*touched)) Buttonanim(touched);
}

void Upgradepage::highlight(Ref<Object> at) { Setclick(at->position()); }

void Upgradepage::show_summary() {
    if (Currentupgradespage::Mee) Currentupgradespage::Mee->Showcurrentupgrades();
}

void Upgradepage::hide_summary() {
    if (Currentupgradespage::Mee) Currentupgradespage::Mee->Hidecurrentupgrades();
}

void Upgradepage::Clickcontrol(Vec3, Object& Hitobj) {
    const std::string name = Hitobj.name;
    // Both flags are read once, before any branch runs, so a touch is judged by the state it
    // found. A popup opened further down sets Isclicked without changing the answer for this
    // touch.
    const bool clear = !Isclicked;
    const bool owned_shown = Buytext->text == "EQUIP";

    // Gun cells are recognised by their component, not by name, and do not wait for Isclicked to
    // be false.
    if (auto slot = Hitobj.get<Gunupgradesetup>()) pick_slot(Hitobj, *slot);
    // Upgrades are bought only while the button reads "EQUIP"; with any other text buy_or_equip
    // would still treat the shown gun as one to purchase. The setup is that of the slot counted by
    // Snipercount or Assaultcount.
    if (is_one_of(name, {"Ammoupgrade", "Scopeupgrade", "Silenceupgrade"}) && owned_shown) {
        const bool sniper = sniper_family();
        if (auto* setup = slot_component(sniper, sniper ? Snipercount : Assaultcount)) {
            if (name == "Ammoupgrade") setup->Purchasemagazines();
            if (name == "Scopeupgrade") setup->Purchasescopes();
            if (name == "Silenceupgrade") setup->Purchasesilencers();
        }
        Checkcash();
        play_click(Menusounds::panel_click);
    }
    if (name == "Buy") {
        buy_or_equip();
        play_click(Menusounds::panel_click);
    }
    // Guntype makes a second touch on the open section do nothing. The other sections set it to
    // "Not", which lets the gun sections open again after them.
    if (is_one_of(name, {"Sniperbtn", "Sniperupgrade"}) && Guntype != "Sniper" && clear) {
        open_gun_section(true);
        play_click(Menusounds::sniper_click);
    }
    if (is_one_of(name, {"Assaultbtn", "Assaultupgrade"}) && Guntype != "Assault" && clear) {
        open_gun_section(false);
        play_click(Menusounds::assault_click);
    }
    if (name == "Upgradebackbtn" && clear) {
        logs::debug("Upgradebackbtn....");
        ads::show(ads::Kind::video);
        Buttonanim(Backbtn);
        if (Menupage::Mee) Menupage::Mee->Showloading();
        // While this call is pending on_frame returns at once, so the quarter second under the
        // loading screen takes no further touch or back key.
        after(0.25f, &Upgradepage::Goingback);
        leave_summary();
        play_click(Menusounds::panel_click);
    }
    // Melee shares the Guntype "Not" with the shops and the summary, so Guntype cannot tell
    // whether it is already open; Status is tested instead.
    if (is_one_of(name, {"Meleebtn", "Meleeupgrade"}) && Status != "Meleeup" && clear) {
        Guntype = "Not";
        Meleesetup();
        Sniperupgradedown();
        Assaultdown();
        close_shops();
        highlight(Meleebtn);
        Buttonanim(Clickedbtn);
        clickedposy = melee_row_y;
        hide_summary();
        Sidebuttonsup();
        Upgradestatus = "Melee";
        play_click(Menusounds::panel_click);
    }
    if (is_one_of(name, {"Bodyarmor", "Armorupgrade"}) && clear) open_shop(true, Hitobj);
    if (name == "Equipmentbtn" && clear) open_shop(false, Hitobj);
    if (name == "Currentupgrades" && clear) {
        Guntype = "Not";
        Buttonanim(Clickedbtn);
        highlight(Hitobj);
        show_summary();
    }
    // Isclicked stays true after the popup opens and turns away the branches that test clear,
    // until go_back closes the popup and resets it.
    const auto open_popup = [&](void (Buyclick::*open)()) {
        Guntype = "Not";
        Buttonanim(Clickedbtn);
        Isclicked = true;
        if (Buyclick::Mee) (Buyclick::Mee.get()->*open)();
        play_click(Menusounds::panel_click);
    };
    if (name == "Knifeupgrade" && clear) open_popup(&Buyclick::Knifeup);
    if (name == "Granadeupgrade" && clear) open_popup(&Buyclick::Bombup);
    if (name == "Medikitupgrade" && clear) open_popup(&Buyclick::Medikitup);
    // Isgotolevel is set once a mission really starts, so a second touch during the one second
    // before Gotolevel cannot take another life.
    if (name == "Startmission" && clear && !Isgotolevel) start_mission(Hitobj);
    if (name == "Energybtn" && Energuypage::Mee) {
        Energuypage::Mee->Energyup();
        play_click(Menusounds::navigation_click);
    }
}

// Shows one gun section and puts away the other, the melee section and both shops. For the rifles
// it leaves clickedposy at 2.25 and Upgradestatus at "Sniper", which makes the next back press
// return to the summary instead of leaving the page.
void Upgradepage::open_gun_section(bool sniper) {
    if (sniper)
        Sniperupgradeup();
    else
        Assaultup();
    if (sniper)
        Assaultdown();
    else
        Sniperupgradedown();
    Meleesetdown();
    close_shops();
    after(0.5f, &Upgradepage::Checkgunvalues);
    highlight(sniper ? Sniperbtn : Assaultbtn);
    Buttonanim(Clickedbtn);
    clickedposy = sniper ? sniper_row_y : assault_row_y;
    hide_summary();
    Sidebuttonsup();
    Upgradestatus = sniper ? "Sniper" : "Assault";
}

void Upgradepage::close_shops() {
    if (Armorpage::Mee) Armorpage::Mee->Armordown();
    if (Equipmentpage::Mee) Equipmentpage::Mee->Equipdown();
}

/// The armor or the pack shop: each may be opened again while it is open.
void Upgradepage::open_shop(bool armor, Object& button) {
    // Leaves neither gun type current, so a touch on either gun button passes its Guntype test in
    // Clickcontrol.
    Guntype = "Not";
    if (armor) {
        if (Armorpage::Mee) Armorpage::Mee->Armorup();
        if (Equipmentpage::Mee) Equipmentpage::Mee->Equipdown();
    } else {
        if (Armorpage::Mee) Armorpage::Mee->Armordown();
        if (Equipmentpage::Mee) Equipmentpage::Mee->Equipup();
    }
    Sniperupgradedown();
    Assaultdown();
    Meleesetdown();
    // Two differently named objects open the armor shop, so the highlight goes to the fixed side
    // button. The pack shop has a single opener, the touched button itself.
    highlight(armor ? Bodyarmorbtn : Ref<Object>(&button));
    Buttonanim(Clickedbtn);
    clickedposy = armor ? armor_row_y : equipment_row_y;
    hide_summary();
    Sidebuttonsup();
    Upgradestatus = armor ? "Bodyarmor" : "Equipment";
    play_click(Menusounds::panel_click);
}

// One button does both jobs, told apart by its text. A purchase returns early and leaves the
// section open; equipping goes on to the summary and clears Guntype, so the gun section can be
// opened again.
void Upgradepage::buy_or_equip() {
    const bool sniper = sniper_family();
    if (Buytext->text != "EQUIP") {
        Purchaseguns(sniper ? Snipercount : Assaultcount);
        guide(3);
        if (Currentupgradespage::Mee) Currentupgradespage::Mee->Isinupgrade = "Upgrade";
        return;
    }
    equip();
    guide(4);
    if (Currentupgradespage::Mee) Currentupgradespage::Mee->Isinupgrade = "Upgrade";
    show_summary();
    highlight(Currentupgrades);
    Guntype = "Not";
}

void Upgradepage::start_mission(Object& button) {
    logs::debug("Startmissionbtn....");
    ads::show(ads::Kind::interstitial);
    // Must come before Isgotolevel is set: with Energycount 0 the energy panel opens, no life is
    // taken and the button can be tried again later. With 1 the mission starts.
    if (Energuypage::Mee && Energuypage::Mee->Energycount < 1) return Energuypage::Mee->Energyup();
    Isgotolevel = true;
    Menupage::Previousscene = "Upgrade";
    Buttonanim(button);
    after(1, &Upgradepage::Gotolevel);
    play_click(Menusounds::navigation_click);
    // The music fades over one second, the same time that Gotolevel is delayed.
    if (Menusounds::Mee) tween::volume(Menusounds::Mee->Levelselbg, {.volume = 0, .time = 1, .delay = 0});
    Levelselection::Isratepopupshowned = false;
    Isvisited = false;
    CountTimer::Instance().DecreaseLive();
    // The setting is read after DecreaseLive, so the bars are given the count as it stands once
    // this mission's life is spent.
    if (Energuypage::Mee) Energuypage::Mee->Checkbars(settings::get_int(CountTimer::GameLifes));
}

/// Hides the summary on the way out of the page, with the two boxes of the section view.
void Upgradepage::leave_summary() {
    hide_summary();
    Guntype = "Not";
    if (auto summary = Currentupgradespage::Mee) {
        summary->Box1->set_active(false);
        summary->Box2->set_active(false);
    }
}

// The cases run from the topmost layer down, and each one that applies ends the call. From the
// "Sniper" section, the first press shows the summary and sets Upgradestatus to "Upgradeup"; the
// second falls through to the cases that leave the page, chosen by Previousscene.
void Upgradepage::go_back() {
    if (Menupage::Mee && Menupage::Mee->Isloading) return;
    if (Energuypage::Mee && Energuypage::Mee->Isenergyshowing && Presentscene == "Upgradepage")
        return Energuypage::Mee->Energydown();
    if (Buyclick::Mee && Buyclick::Mee->is_open()) {
        Buyclick::Mee->close_open_popup();
        // Pairs with the true set in Clickcontrol when the popup opened; left set, the section,
        // back and mission buttons would stay dead.
        Isclicked = false;
        return;
    }
    if (is_one_of(Upgradestatus, {"Sniper", "Assault", "Melee", "Equipment", "Bodyarmor"})) {
        if (Currentupgradespage::Mee) Currentupgradespage::Mee->Isinupgrade = "Upgrade";
        show_summary();
        highlight(Currentupgrades);
        Guntype = "Not";
        play_click(Menusounds::panel_click);
        // The way out to the menu below tests for exactly this value.
        Upgradestatus = "Upgradeup";
        return;
    }
    if (Menupage::Previousscene == "Levelselection" && Presentscene == "Upgradepage") {
        if (Menupage::Mee) Menupage::Mee->Showloading();
        after(0.25f, &Upgradepage::Goingback);
        leave_summary();
        return;
    }
    if (Menupage::Previousscene == "Menu" && Upgradestatus == "Upgradeup") {
        if (Levelselection::Mee) {
            Levelselection::Mee->Hidelevelpage();
            Levelselection::Mee->Levelselpopdown();
        }
        if (Menupage::Mee) {
            Menupage::Mee->Showloading();
            Menupage::Mee->Menuup();
        }
        if (Menusounds::Mee) {
            Menusounds::Mee->Stopall(2);
            Menusounds::Mee->Menu2();
        }
        leave_summary();
        // The page slides out half a second after the loading screen is asked for. Until then the
        // pending call keeps on_frame from handling input.
        after(0.5f, &Upgradepage::Upgradedown);
        after(0.5f, &Upgradepage::Sniperupgradedown);
        after(0.5f, &Upgradepage::Assaultdown);
        close_shops();
    }
}
