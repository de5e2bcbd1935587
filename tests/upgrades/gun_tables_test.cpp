#include "content/upgrades/gun_tables.h"
#include "content/results/level_rewards.h"
#include "support/support.h"
#include "upgrades/gun_prices.h"

namespace {

// The rules of the economy that the tables must keep when they are tuned.

TEST(GunTables, TheFirstTwoRewardsBuyTheGunsThatTheGuideLeadsTo) {
    EXPECT_GE(level_rewards()[0].reward, gun_prices::assault_guns[1]);
    EXPECT_GE(level_rewards()[1].reward, gun_prices::sniper_rifles[1]);
    EXPECT_EQ(gun_prices::sniper_rifles.front(), 2000);
    EXPECT_EQ(gun_prices::sniper_rifles.back(), 110000);
}

TEST(GunTables, EachGunOutclassesTheOneBeforeAndEachLevelImprovesItsGun) {
    for (bool sniper : {true, false}) {
        const auto& prices = sniper ? gun_prices::sniper_rifles : gun_prices::assault_guns;
        const auto table = [sniper](int slot) { return sniper ? sniper_rifle_table(slot) : assault_gun_table(slot); };
        for (int slot = 0; slot < 6; ++slot) {
            SCOPED_TRACE(testing::Message() << (sniper ? "rifle " : "assault gun ") << slot);
            const GunTable& gun = table(slot);
            if (slot > 0) {
                const GunTable& before = table(slot - 1);
                EXPECT_GT(prices[slot], prices[slot - 1]);
                EXPECT_GT(gun.power, before.power);
                EXPECT_GE(gun.magazine, before.magazine);
                EXPECT_LT(gun.scope, before.scope);
            }
            float rounds = static_cast<float>(gun.magazine), field = static_cast<float>(gun.scope), power = gun.power;
            // Between 20 and 30 degrees the view turns at its finest, which only a sniper's aim wants.
            const auto turns_finely = [](float view) { return view > 20 && view <= 30; };
            EXPECT_FALSE(turns_finely(field));
            for (int level = 0; level < 3; ++level) {
                EXPECT_FALSE(turns_finely(gun.scopes[level])) << "level " << level;
                EXPECT_GT(gun.magazines[level], rounds);
                EXPECT_LT(gun.scopes[level], field);
                EXPECT_GT(gun.powers[level], power);
                EXPECT_LT(gun.powers[level], 1);  // a hit's damage is the power's hundredths
                if (level > 0) {
                    EXPECT_GT(gun.magazine_prices[level], gun.magazine_prices[level - 1]);
                    EXPECT_GT(gun.scope_prices[level], gun.scope_prices[level - 1]);
                }
                rounds = gun.magazines[level];
                field = gun.scopes[level];
                power = gun.powers[level];
            }
            // Upgrading a gun all the way costs less than the next gun, which still starts better in one way.
            if (slot < 5) {
                float upgrades = 0;
                for (int level = 0; level < 3; ++level)
                    upgrades += gun.magazine_prices[level] + gun.scope_prices[level];
                EXPECT_LT(upgrades, prices[slot + 1]);
            }
        }
    }
}

}  // namespace
