/*
 * Checks stored cash at the ends of the int range, first through single additions and payments,
 * then through a mission played to its reward and the purchase that follows.
 */
#include <gmock/gmock.h>

#include <climits>

#include "hardening/rounds.h"
#include "playtest/autoplayer/autoplayer.h"
#include "shops/purchase.h"
#include "support/support.h"
#include "upgrades/gun_prices.h"
#include "upgrades/upgradepage.h"

namespace {

using Key = Upgradepage;

TEST(Cash, AddingStopsAtTheEndsOfTheRange) {
    struct Case {
        int stored, amount, sum;
    };
    // Sums past either end stop there, while the last two cases add opposite ends and must give
    // exactly -1.
    for (const auto [stored, amount, sum] : {Case{INT_MAX - 1, 5, INT_MAX}, Case{INT_MIN + 1, -5, INT_MIN},
                                             Case{INT_MAX, INT_MIN, -1}, Case{INT_MIN, INT_MAX, -1}}) {
        settings::set_int(Key::Earnedcash, stored);
        settings::add_int(Key::Earnedcash, amount);
        EXPECT_EQ(settings::get_int(Key::Earnedcash), sum) << stored << " + " << amount;
    }
}

TEST(Cash, AShopPaymentAtTheTopLeavesExactlyWhatIsLeftAndNegativeCashBuysNothing) {
    struct Case {
        int stored;
        float price;
        bool paid;
        int left;
    };
    // A float cannot hold INT_MAX exactly, so the balance must not pass through one: 100 off has
    // to leave INT_MAX - 100. A price of 0.5 takes nothing off, and with -1 in cash even a price
    // of 0 is refused.
    for (const auto [stored, price, paid, left] :
         {Case{INT_MAX, 0.5f, true, INT_MAX}, Case{INT_MAX, 100, true, INT_MAX - 100}, Case{INT_MAX, 0, true, INT_MAX},
          Case{INT_MIN, 0.5f, false, INT_MIN}, Case{-1, 0, false, -1}}) {
        settings::set_int(Key::Earnedcash, stored);
        float cash = 0;
        EXPECT_EQ(pay(price, cash), paid) << stored << " - " << price;
        EXPECT_EQ(settings::get_int(Key::Earnedcash), left) << stored << " - " << price;
    }
}

TEST(Cash, AWinAtTheTopKeepsTheTopAndTheGuidedGunPurchaseTakesItsExactPrice) {
    Driver game;
    // Makes the start lead to the menu instead of the tutorial.
    settings::set_text("Isnotshown", "true");
    // Ten below the top, so a reward of more than 10 has to stop at INT_MAX instead of wrapping
    // round.
    settings::set_int(Key::Earnedcash, INT_MAX - 10);
    game.until_scene("Menu");
    enter_level(game, 1);
    ASSERT_EQ(play_mission(game), "Levelcomplete");
    game.until_touchable("Levelcontinue", 10);
    game.tap("Levelcontinue");  // the page under the victory overlay pays
    game.until_touchable("Continue", 10);
    EXPECT_EQ(settings::get_int(Key::Earnedcash), INT_MAX);
    game.tap("Continue");
    game.until_scene("Menu", 20);
    // The second level's loadout guides the player to buy the second assault gun.
    enter_level(game, 2);
    EXPECT_EQ(settings::get_text(Key::Assaultgunsunlocked), "110000");
    // Starting from the full INT_MAX, even a small rounding error in the payment would show here.
    EXPECT_EQ(settings::get_int(Key::Earnedcash), INT_MAX - static_cast<int>(gun_prices::assault_guns[1]));
}

}  // namespace
