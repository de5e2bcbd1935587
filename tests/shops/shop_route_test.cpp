/*
 * Walks one player through armor, pack, melee weapon and knife popup in a single session, checking
 * the settings and the visible page after each stop. Nothing is reset on the way, so later checks
 * build on earlier purchases, and the cash given at the start must pay for them all.
 */
#include "platform/device/settings.h"
#include "platform/render/text.h"
#include "player/player.h"
#include "playtest/sight.h"
#include "shops/buyclick.h"
#include "shops/shop_scene.h"
#include "support/support.h"
#include "upgrades/upgradepage.h"

namespace {

/// The whole road through the shops, by touches and the back key alone, from the loadout summary.
struct ShopRoute : testing::Test {
    // Declared before shop, which takes it by reference in its constructor.
    Driver game;
    ShopScene shop{game};

    ShopRoute() { shop.bring_in_upgrade_page(20000); }
    // The default covers a change of page; the steps that stay on one page pass 0.2.
    void tap(std::string_view name, float settle = 1.2f) {
        game.tap(name);
        game.wait(settle);
    }
    void back() {
        game.key("back");
        game.wait(1.2f);
    }
};

TEST_F(ShopRoute, ArmorPackMeleeAndAPopupAreBoughtAndEquippedByTouches) {
    tap("Armorupgrade");
    tap("Armorbutton4", 0.2f);
    tap("Armorbuy", 0.2f);
    // The first touch bought the armor, this one equips it and leads back to the summary. The
    // fourth armor gives 40 points.
    tap("Armorbuy");
    EXPECT_EQ(Player::Availablearmorhealth, 40);
    EXPECT_TRUE(shop.summary_shown());
    EXPECT_FALSE(sight::is_shown("Armorbuy"));

    tap("Armorupgrade");
    tap("Equipmentbtn");
    EXPECT_FALSE(sight::is_shown("Armorbutton1"));
    tap("Equipmentbutton2", 0.2f);
    tap("Equipmentbuy", 0.2f);
    EXPECT_EQ(settings::get_text(Upgradepage::Equipmentunlocked), "010000");
    // The second pack's armor has replaced the fourth one, which would have read "000100".
    EXPECT_EQ(settings::get_text(Upgradepage::Armorunlocked), "010000");

    tap("Meleebtn");
    EXPECT_FALSE(sight::is_shown("Equipmentbuy"));
    tap("Itembuybtn2", 0.2f);
    EXPECT_EQ(Meleepage::Meleecountselected, 3);
    back();
    EXPECT_TRUE(shop.summary_shown());
    EXPECT_FALSE(sight::is_shown("Itembuybtn2"));

    // Read just before the popup, since the pack has already added knives of its own.
    const int knives = settings::get_int(Upgradepage::Knifesavailable);
    tap("Knifeupgrade");
    EXPECT_TRUE(Upgradepage::Mee->Isclicked);
    tap("Buyknife3", 0.2f);
    EXPECT_EQ(settings::get_int(Upgradepage::Knifesavailable), knives + 3);
    back();
    EXPECT_FALSE(Buyclick::Mee->is_open());
    EXPECT_FALSE(Upgradepage::Mee->Isclicked);
    EXPECT_FALSE(sight::is_shown("Buyknife3"));
    // The label must show the popup's purchase too, once the popup has closed.
    EXPECT_EQ(Upgradepage::Mee->Totalcash->text, std::to_string(settings::get_int(Upgradepage::Earnedcash)));
}

}  // namespace
