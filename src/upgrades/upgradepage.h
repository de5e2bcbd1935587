#pragma once

#include <string>

#include "platform/list.h"
#include "platform/scene/behaviour.h"
#include "upgrades/gun_prices.h"

class Gunupgradesetup;

/// The loadout page of the menu: guns are bought, upgraded and equipped here, and the chosen mission starts. It also
/// names the keys of the saved progress.
class Upgradepage : public Behaviour {
public:
    static constexpr const char* Snippergunsunlocked = "Snippergunsunlocked";
    static constexpr const char* Assaultgunsunlocked = "Assaultgunsunlocked";
    static constexpr const char* Snippergunammo = "Snippergunammo";
    static constexpr const char* Snippergunscope = "Snippergunscope";
    static constexpr const char* Snippergunsilent = "Snippergunsilent";
    static constexpr const char* Assalutgunammo = "Assalutgunammo";
    static constexpr const char* Assalutgunscope = "Assalutgunscope";
    static constexpr const char* Assalutgunsilent = "Assalutgunsilent";
    static constexpr const char* Armorunlocked = "Armorunlocked";
    static constexpr const char* Equipmentunlocked = "Equipmentunlocked";
    static constexpr const char* Meleeunlocked = "Meleeunlocked";
    static constexpr const char* Earnedcash = "Earnedcash";
    static constexpr const char* Levelsunlocked = "UnlockedL";
    static constexpr const char* Knifesavailable = "Knifesavailable";
    static constexpr const char* Bombsavailable = "Bombsavailable";
    static constexpr const char* Medikitavailable = "Medikitavailable";
    static constexpr const char* Energyavailable = "Energyavailable";
    static constexpr const char* Countertimer = "Countertimer";
    static constexpr const char* Totalkills = "Totalkills";
    static constexpr const char* Totalheadshots = "Totalheadshots";
    static constexpr const char* Totalsilentkills = "Totalsilentkills";
    static constexpr const char* Totalbombkills = "Totalbombkills";
    static constexpr const char* Totalmeleeunlocked = "Totalmeleeunlocked";
    static constexpr const char* Failcount = "Failcount";
    static constexpr const char* Upgradevisitcount = "Upgradevisitcount";
    static constexpr const char* Issoundmute = "Issoundmute";
    static constexpr const char* Isshare = "Isshare";
    static constexpr const char* ScoresArray = "ScoresArray";
    /// The stored highest unlocked level: at least the first, and at most one past the last, whatever the store
    /// holds.
    static int unlocked_level();

    /// The equipped guns, by weapon number: 7 to 12 and 1 to 6. They are not stored.
    static inline int Selectedsnipergun = 7;
    static inline int Selectedassaultgun = 1;
    /// The menu is being entered from a mission's result.
    static inline bool Isfromlevel = false;
    static inline bool Isfromhelplevel = false;
    /// A gun section was opened since the last mission start.
    static inline bool Isvisited = false;
    static inline Ref<Upgradepage> Mee;

    /// The gun prices, by slot.
    List<float> Snippercosts = List<float>(gun_prices::sniper_rifles.begin(), gun_prices::sniper_rifles.end());
    List<float> Assaultcosts = List<float>(gun_prices::assault_guns.begin(), gun_prices::assault_guns.end());

    // What the page works on.
    std::string Guntype = "Not";  ///< "Sniper", "Assault", or "Not"
    std::string Upgradestatus = "Upgradedown";
    std::string Presentscene = "Upgradepage000";
    std::string Status;      ///< "Meleeup" or "Meleedown"
    bool Isclicked = false;  ///< most buttons ignore touches while this is set
    bool Isgotolevel = false;
    int Snipercount = 0, Assaultcount = 0;  ///< the shown slot of each family
    int Cashavailable = 0;
    float clickedposy = 0;  ///< where the highlight of the side buttons stops

    Ref<Camera> Cam;
    Ref<Text> Totalcash, Levelnumtext, Gunnameobj, Buytext;
    Ref<Object> Bg, Divider, Backbtn, Currentupgrades, Clickedbtn;
    Ref<Object> Sniperbtn, Assaultbtn, Meleebtn, Bodyarmorbtn, Equipbtn;
    Ref<Object> Energy, Levelnumberset, Currentupgradeset;

    // The gun sections.
    List<Ref<Object>> Sniperguns, Assaultguns;  ///< slot objects, each with a Gunupgradesetup
    List<Ref<Object>> Snipergun3d, Assaultgun3d;
    List<std::string> Snipergunnames, Assaultgunnames;
    Ref<Object> Snipergunset, Assaultgunset, Sniperselect, Assaultselect;
    Ref<Object> Gundetailset, Gunupgradeset, Allgunset, Gunselectedbyuser, Gunchangeparticle;
    Ref<Object> Buybtn, Fbconnectbtn;
    Ref<Object> Meleeset;

    void Clickcontrol(Vec3 Pos, Object& Hitobj);
    void Setclick(Vec3 Pos);
    void Isclickfalse() { Isclicked = false; }
    void Buttonanim(Ref<Object> obj);
    void Checkcash();
    void Checkvaluesnow();
    void Gotolevel();
    void Goingback();

    // Gun slots
    void Checkguns(int Gunnumber);
    void Purchaseguns(int Gunnumber);
    void Changetextnow();
    void Checkgunvalues();
    void Unlockonfbconnect();
    /// Refreshes every slot of the family that `Guntype` names.
    void Checkallguns();
    /// Grants the rifle of the share offer, as a finished share would.
    void Unlocksnipergun();

    // Sections
    void Sniperupgradeup();
    void Assaultup();
    void Sniperupgradedown();
    void Assaultdown();
    void Meleesetup();
    void Meleesetdown();
    void Sidebuttonsup();
    void Sidebuttonsdown();

    // The page as a whole
    void Upgradeup();
    void Upgradedown();
    void Shoot();
    /// The shown gun grows back to full size, then kicks once.
    void Scaleout();
    void Scalein() { Shoot(); }
    /// The lives and level bars come in, or leave upwards.
    void Levelselectionup();
    void Levelselectiondown();

private:
    void on_create() override;
    void on_start() override;
    void on_frame() override;

    bool sniper_family() const { return Guntype == "Sniper"; }
    const char* ownership_key(bool sniper) const;
    bool owns(bool sniper, int slot) const;
    Gunupgradesetup* slot_component(bool sniper, int slot) const;
    void pick_slot(Object& slot, Gunupgradesetup& setup);
    void buy_or_equip();
    void equip();
    void start_mission(Object& button);
    void go_back();
    void leave_summary();
    void close_shops();
    void open_shop(bool armor, Object& button);
    void show_summary();
    void hide_summary();
    void highlight(Ref<Object> at);
    /// The side button of a gun section: opens it and closes the others.
    void open_gun_section(bool sniper);
    void close_gun_section(bool sniper);
    void count_visit();
    void guide(int step) const;
};
