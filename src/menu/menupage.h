#pragma once

#include <optional>

#include "platform/physics/physics.h"
#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"

/// The main menu, and the router of the menu scene: it decides which page comes up first, and where the back keys
/// of the menu's pages lead. It sits on the main menu's camera, from which its touch ray is cast.
class Menupage : public Behaviour {
public:
    static inline Ref<Menupage> Mee;
    /// Where the back key of the page in view leads: "Menu", "Levelselection" or "Upgrade".
    static inline std::string Previousscene = "Menu";

    /// "Menu" while the main menu is in view and its back key may act, "Notmenu" otherwise.
    std::string Presentscene = "Menu";
    /// The loading overlay runs; no back key of the menu scene acts meanwhile.
    bool Isloading = false;
    bool Issettingsopen = false;
    bool Ishelpclicked = false;
    bool Isquitshowing = false;
    /// Every sound source of the scene at the page's creation, muted and unmuted together.
    List<Ref<SoundSource>> Allaudio;
    Ray ray{};
    std::optional<Hit> hit;

    Ref<Object> Menugroup, Bg, Contract, Killingspree, Inventory, Headerbar, Signinset, Titlepreview;
    Ref<Object> Bgcam;      ///< carries the camera that draws the 3D backdrop
    Ref<Object> Normalcam;  ///< sways while the main menu is idle
    Ref<Object> Loadingbg;
    Ref<Sprite> Loadingsprite;
    List<Picture> Randomsprites;
    List<Ref<Object>> Loadingtexts;  ///< the tip at index i goes with the picture at index i
    Ref<Object> Setgroup, Helpset, ABoutset;
    Ref<Object> Ontext;   ///< the sound button's face while sound is off
    Ref<Object> Offtext;  ///< and while it is on
    Ref<Object> Quitset, Quitbg, Quitpopupbg, Quityes, Quitno, Exitimage;
    Ref<Object> Purchasesetup;

    void Menuup();
    void Menudown();
    void Changepresent();
    void Changetomenu();
    void Cancelhide();
    void Showlevelpageanim();
    void Showinventroy();
    void Makeenergyup();
    void Showbgnow();
    void runActionss();
    void Settingspopupopen() { Issettingsopen = true; }
    void SettingsPopupdown() { Issettingsopen = false; }

    /// Covers a change of page for 2.25 seconds with a picture and its tip.
    void Showloading();
    void Makeloadingfalse() { Isloading = false; }
    void Showloading1();
    void Quitup();
    void Quitdown();
    void Buttonanim(Ref<Object> obj);
    void Moveleft();
    void Moveright();
    /// Offers the guided purchase of a family's second gun at the levels where it is due.
    void Purchasegunsetupstatus();

private:
    void on_create() override;
    void on_start() override;
    void on_frame() override;

    void return_from_mission(bool won);
    void play_intro();
    void go_back();
    void dispatch(const std::string& name, Object& touched);
    void toggle_sound();
    void choose_level_for_upgrades();
    void load_overlay(bool logged);
};
