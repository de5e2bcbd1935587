// Holds the pay of the 101 levels against the prices of the guns and of what a mission uses up: the rules that keep
// the campaign fair when either table is tuned.

#include <numeric>

#include "content/results/level_rewards.h"
#include "content/shops/catalogue.h"
#include "content/upgrades/gun_tables.h"
#include "support/support.h"
#include "upgrades/gun_prices.h"

namespace {

constexpr float first_cash = 100;  // of a fresh install
constexpr int slots = 6;

/// What winning the level pays.
float pay(int level) {
    const LevelReward& row = level_rewards()[level - 1];
    return row.reward + row.bonus;
}

float pay_up_to(int level) {
    float sum = 0;
    for (int n = 1; n <= level; ++n) sum += pay(n);
    return sum;
}

float every_gun() {
    return std::accumulate(gun_prices::sniper_rifles.begin() + 1, gun_prices::sniper_rifles.end(), 0.f) +
           std::accumulate(gun_prices::assault_guns.begin() + 1, gun_prices::assault_guns.end(), 0.f);
}

float every_upgrade(const GunTable& gun) {
    return std::accumulate(gun.magazine_prices.begin(), gun.magazine_prices.end(), 0.f) +
           std::accumulate(gun.scope_prices.begin(), gun.scope_prices.end(), 0.f);
}

TEST(Economy, TheFirstTwoLevelsPayForTheGunsThatTheGuidedPurchaseLeadsTo) {
    const float after_first = first_cash + pay(1) - gun_prices::assault_guns[1];
    EXPECT_GE(after_first, 0);
    EXPECT_GE(after_first + pay(2), gun_prices::sniper_rifles[1]);
}

TEST(Economy, EveryLaterLevelPaysForWhatAMissionUsesUpAndPaysMoreThanTheOneBefore) {
    float dearest_silencer = 0;
    for (int slot = 0; slot < slots; ++slot)
        dearest_silencer = std::max(
            {dearest_silencer, sniper_rifle_table(slot).silencer_price, assault_gun_table(slot).silencer_price});
    const float one_mission = dearest_silencer + catalogue::knife_packs[0] + catalogue::medikit_packs[0];
    for (int level = 3; level <= level_count; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        EXPECT_GE(pay(level), one_mission);
        if (level > 3) {
            EXPECT_GT(pay(level), pay(level - 1));
        }
        EXPECT_GT(level_rewards()[level - 1].skip_cost, 0);
        EXPECT_LT(level_rewards()[level - 1].skip_cost, pay(level)) << "a skip that costs more than winning pays";
    }
}

TEST(Economy, TheGunsAreAllWithinReachOnlyLateAndNotEverythingCanBeBought) {
    // Halfway, the guns bought so far leave the dearest ones out of reach.
    EXPECT_LT(first_cash + pay_up_to(50), every_gun());
    // By the end a player can have every gun and the best two fully upgraded...
    const float best_two = every_upgrade(sniper_rifle_table(slots - 1)) + every_upgrade(assault_gun_table(slots - 1));
    EXPECT_GE(first_cash + pay_up_to(level_count), every_gun() + best_two);
    // ...but before the last round not every upgrade of every gun, so each one is a choice.
    float all_upgrades = 0;
    for (int slot = 0; slot < slots; ++slot)
        all_upgrades += every_upgrade(sniper_rifle_table(slot)) + every_upgrade(assault_gun_table(slot));
    EXPECT_LT(first_cash + pay_up_to(75), every_gun() + all_upgrades);
}

}  // namespace
