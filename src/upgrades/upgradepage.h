#pragma once

#include "platform/scene/behaviour.h"

/// The loadout page. It also names the keys of the saved progress.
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

    /// The equipped guns, by weapon number. They are not stored.
    static inline int Selectedsnipergun = 7;
    static inline int Selectedassaultgun = 1;
    /// The menu is being entered from a mission's result.
    static inline bool Isfromlevel = false;
    static inline Ref<Upgradepage> Mee;

    Ref<Text> Totalcash;
    bool Isclicked = false;  ///< most buttons ignore touches while this is set

    void Checkcash();

private:
    void on_create() override { Mee = this; }
};
