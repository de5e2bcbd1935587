#pragma once

#include <string>

#include "platform/list.h"
#include "platform/scene/behaviour.h"

/// One gun slot of the upgrade page: the gun's magazine, scope and silencer tables, its labels, and the statistics
/// that it hands to the guns of its family for the next mission.
class Gunupgradesetup : public Behaviour {
public:
    int Gunnumber = 1;  ///< 1 to 6 within the family
    bool Issnipergun = false;

    // Entry k of a price table is the price of the next level when k levels are bought. Entry k - 1 of a value
    // table is what the gun has after k levels; with none bought it has its Initial... value.
    List<float> Gunammocost, Gunammovalues;
    List<float> Gunscopecost, Gunscopevalues;  ///< the scope is a field of view in degrees: less is closer
    List<float> Gunsielncercost;
    List<float> Reloadtime;        ///< seconds, indexed like Gunammocost
    List<float> Stability, Power;  ///< percent, and damage as a fraction; indexed like Gunscopevalues
    Ref<Text> Ammoscosttext, Scopecosttext, Silencercosttext;  ///< each parent is a touchable cell
    Ref<Text> AssignPowertext, AssignMagazinetext, AssignStabilitytext, AssignScopetext, AssignReloadtimetext;
    std::string Initailpower, Initialmagazines, Initialstability, Initialscope;

    int Gunindex = 0, Gunscopeindex = 0, Gunammoindex = 0, Gunsilentindex = 0;
    float Ammovalue = 0, Scopvalue = 0, Powevalue = 0, Silencevalue = 0;

    /// Shows the gun's levels, prices and statistics, and publishes the statistics to its family.
    void Checkvalues();
    void Purchasemagazines();
    void Purchasescopes();
    void Purchasesilencers();
    /// Takes the silencer off the family's gun in slot `Assignedgunnumber` (0 to 5). Equipping keeps a paid one, so
    /// only the start of a mission clears them.
    void Clearsilencers(int Assignedgunnumber);

    bool is_owned() const;

private:
    void on_start() override;
    void on_frame() override;

    enum class Cash { at_least, more_than };
    /// Pays the next level's price and raises the level in the string under `key`, if the gun is owned and the
    /// cash suffices.
    bool buy_level(const char* key, int level, const List<float>& prices, Cash rule);
    void show_magazine();
    void show_scope();
    void show_silencer();
    void publish() const;
};

/// Hands a gun's statistics to every gun of its family for the next mission; `power` is a fraction of 100.
void publish_gun_statistics(bool sniper, float power, float magazine, float scope, float silence);
