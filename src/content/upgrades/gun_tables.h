#pragma once

#include <array>
#include <string_view>

#include "platform/list.h"

class Gunupgradesetup;

/// What one gun offers on the upgrade page. Entry k of a price list is the price of level k + 1; entry k of a value
/// list is what the gun has after k + 1 levels, and the base values are what it has with none.
struct GunTable {
    int magazine;
    std::array<float, 3> magazine_prices, magazines;
    std::array<float, 3> reload_times;  ///< seconds, shown beside the next magazine
    int scope;                          ///< the field of view when aiming, in degrees
    float power;                        ///< damage per hit, as a fraction of 100
    int stability;                      ///< percent
    std::array<float, 3> scope_prices, scopes, powers, stabilities;
    float silencer_price;  ///< for one mission
};

/// By slot, 0 to 5.
const GunTable& sniper_rifle_table(int slot);
const GunTable& assault_gun_table(int slot);

/// Fills a slot's component from its table.
void set_up_gun_slot(Gunupgradesetup& slot, bool sniper, int index);

/// Hands the starting rifle's and assault gun's statistics, with nothing bought, to their families: what a mission
/// opened without the menu's loadout gives.
void publish_starting_guns();
