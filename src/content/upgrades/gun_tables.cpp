#include "content/upgrades/gun_tables.h"

#include <fmt/core.h>

#include "platform/texts.h"
#include "upgrades/gunupgradesetup.h"

namespace {

// Each rifle hits harder and closer than the one before, and each upgrade is worth about as much as a step up the
// rack, so a player chooses between a better gun and a better-kept one. The last scope level adds the most power.
// An assault gun's own sights stay wider than 30 degrees and its scopes narrower than 20: in between, a drag turns the
// view about a sixth as far as elsewhere, so a scope bought there would make the gun slower to aim, not better.
// clang-format off
constexpr std::array<GunTable, 6> sniper_rifles{{
    // magazine, its prices, sizes, reload   scope, power, stability, scope prices, fields of view, powers, stability   silencer
    {5, {600, 1000, 1600}, {6, 7, 8}, {2.4f, 2.3f, 2.2f},
     14, 0.50f, 55, {800, 1400, 2200}, {13, 12, 11}, {0.53f, 0.56f, 0.60f}, {60, 65, 70}, 300},
    {5, {1500, 2600, 4000}, {6, 7, 9}, {2.2f, 2.1f, 2}, 
     13, 0.58f, 60, {1800, 3000, 4600}, {12, 11, 10}, {0.61f, 0.64f, 0.68f}, {64, 68, 73}, 600},
    {6, {3500, 5500, 8500}, {7, 8, 10}, {2.1f, 2, 1.9f},
     12, 0.66f, 64, {4000, 6500, 10000}, {11, 10, 9}, {0.69f, 0.72f, 0.76f}, {68, 72, 77}, 900},
    {6, {6000, 9000, 14000}, {8, 9, 10}, {2, 1.9f, 1.8f},
     11, 0.74f, 68, {7000, 11000, 16000}, {10, 9, 8}, {0.77f, 0.80f, 0.84f}, {72, 76, 81}, 1300},
    {7, {8500, 13000, 19000}, {8, 10, 12}, {1.9f, 1.8f, 1.7f},
     10, 0.82f, 72, {10000, 15000, 22000}, {9, 8, 7}, {0.85f, 0.88f, 0.92f}, {76, 80, 85}, 1800},
    {8, {14000, 21000, 30000}, {10, 12, 14}, {1.8f, 1.7f, 1.6f},
     9, 0.90f, 78, {16000, 24000, 35000}, {8, 7, 6}, {0.93f, 0.96f, 0.99f}, {82, 86, 90}, 2600},
}};

constexpr std::array<GunTable, 6> assault_guns{{
    {24, {500, 800, 1200}, {28, 32, 36}, {2.6f, 2.4f, 2.2f},
     36, 0.15f, 50, {600, 1000, 1500}, {20, 19, 18}, {0.16f, 0.17f, 0.19f}, {54, 58, 62}, 400},
    {30, {1100, 1800, 2800}, {34, 38, 42}, {2.5f, 2.3f, 2.1f},
     35, 0.18f, 54, {1300, 2100, 3200}, {19, 18, 17}, {0.19f, 0.20f, 0.22f}, {58, 62, 66}, 500},
    {30, {2200, 3500, 5200}, {35, 40, 45}, {2.4f, 2.2f, 2},
     34, 0.21f, 58, {2600, 4200, 6300}, {18, 17, 16}, {0.22f, 0.24f, 0.26f}, {62, 66, 70}, 800},
    {35, {4000, 6500, 9500}, {40, 45, 50}, {2.3f, 2.1f, 1.9f},
     33, 0.25f, 62, {4800, 7500, 11000}, {17, 16, 15}, {0.26f, 0.28f, 0.30f}, {66, 70, 74}, 1100},
    {40, {7000, 11000, 16000}, {45, 52, 60}, {2.2f, 2, 1.8f},
     32, 0.29f, 66, {8000, 12500, 18000}, {16, 15, 14}, {0.30f, 0.32f, 0.35f}, {70, 74, 78}, 1600},
    {50, {12000, 18000, 26000}, {60, 70, 80}, {2.1f, 1.9f, 1.7f},
     31, 0.34f, 70, {14000, 21000, 30000}, {15, 14, 13}, {0.36f, 0.38f, 0.42f}, {74, 78, 82}, 2400},
}};
// clang-format on

List<float> list_of(const std::array<float, 3>& values) { return {values.begin(), values.end()}; }

}  // namespace

const GunTable& sniper_rifle_table(int slot) { return sniper_rifles.at(slot); }
const GunTable& assault_gun_table(int slot) { return assault_guns.at(slot); }

void set_up_gun_slot(Gunupgradesetup& slot, bool sniper, int index) {
    const GunTable& gun = sniper ? sniper_rifle_table(index) : assault_gun_table(index);
    slot.Gunnumber = index + 1;
    slot.Issnipergun = sniper;
    slot.Gunammocost = list_of(gun.magazine_prices);
    slot.Gunammovalues = list_of(gun.magazines);
    slot.Reloadtime = list_of(gun.reload_times);
    slot.Gunscopecost = list_of(gun.scope_prices);
    slot.Gunscopevalues = list_of(gun.scopes);
    slot.Power = list_of(gun.powers);
    slot.Stability = list_of(gun.stabilities);
    slot.Gunsielncercost = {gun.silencer_price};
    slot.Initialmagazines = std::to_string(gun.magazine);
    slot.Initialscope = std::to_string(gun.scope);
    slot.Initailpower = number_text(gun.power);
    slot.Initialstability = fmt::format("{}%", gun.stability);
}

void publish_starting_guns() {
    for (const bool sniper : {true, false}) {
        const GunTable& gun = sniper ? sniper_rifle_table(0) : assault_gun_table(0);
        publish_gun_statistics(sniper, gun.power, static_cast<float>(gun.magazine), static_cast<float>(gun.scope), 0);
    }
}
