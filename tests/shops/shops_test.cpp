/*
 * Tests the melee, armor and pack pages through their buttons, on a scene that holds the shops and
 * the upgrade page without the rest of the menu. Tests set the stored cash and ownership, open a
 * page through ShopScene and touch its buttons, then compare settings, labels and page state.
 * Ownership is a text with one digit per item, read from the left. A buy button has two roles: it
 * sells an item that is not owned, and equips one that is.
 */
#include "content/shops/catalogue.h"
#include "content/ui/widgets.h"
#include "flow/game_layers.h"
#include "platform/device/settings.h"
#include "platform/render/text.h"
#include "platform/scene/scenes.h"
#include "platform/texts.h"
#include "player/meleeclick.h"
#include "player/player.h"
#include "playtest/sight.h"
#include "shops/currentupgradespage.h"
#include "shops/shop_scene.h"
#include "support/support.h"
#include "upgrades/upgradepage.h"

namespace {

struct Shops : testing::Test {
    Driver game;
    ShopScene shop{game};

    // The amount is stored first and Checkcash called after it, so that the page learns of a
    // change made behind its back. The cast drops any fraction.
    void set_cash(float cash) {
        settings::set_int(Upgradepage::Earnedcash, static_cast<int>(cash));
        Upgradepage::Mee->Checkcash();
    }
    // Melee buttons carry their own label, Buytext. Armor and packs share one buy button per page,
    // whose label is the child Text, hence buy_label.
    std::string label_of(std::string_view button, std::string_view label = "Buytext") {
        return game.object(button).child(label)->get<Text>()->text;
    }
    std::string buy_label(std::string_view buy_button) { return label_of(buy_button, "Text"); }
    void tap(std::string_view name) {
        game.tap(name);
        game.wait(0.1f);
    }
};

// Indexes here start at 0 and button names at 1, so melee[2] is sold by Itembuybtn3.
const auto& melee = catalogue::melee_weapons;
const auto& armors = catalogue::armors;
const auto& packs = catalogue::packs;

TEST_F(Shops, AMeleeItemIsBoughtWithCashThatJustCoversItChosenAndEquippedAgainByATap) {
    settings::set_text(Upgradepage::Meleeunlocked, "00000");
    // Cash equal to the price must be enough, and leaves exactly 0.
    set_cash(melee[2].price);
    shop.open_melee();
    tap("Itembuybtn3");
    EXPECT_EQ(settings::get_text(Upgradepage::Meleeunlocked), "00100");
    EXPECT_EQ(shop.cash(), 0);
    EXPECT_EQ(shop.cash_label(), "0");
    EXPECT_EQ(settings::get_int(Upgradepage::Totalmeleeunlocked), 1);
    EXPECT_EQ(label_of("Itembuybtn3"), "Equip");
    // Buying also selects the weapon: index 2 becomes number 4, as 1 is the default take-down.
    EXPECT_EQ(Meleepage::Meleecountselected, 4);
    EXPECT_FALSE(shop.summary_shown());

    // Both values are moved away from what the next touch should leave, so that its effect shows.
    // The count of unlocked items stays 1 because nothing is bought twice.
    Meleepage::Meleecountselected = 1;
    Meleeclick::Clickcount = 2;
    tap("Itembuybtn3");
    EXPECT_EQ(Meleepage::Meleecountselected, 4);
    EXPECT_EQ(Meleeclick::Clickcount, 0);
    EXPECT_TRUE(shop.summary_shown());
    EXPECT_EQ(settings::get_int(Upgradepage::Totalmeleeunlocked), 1);
}

TEST_F(Shops, AMeleeItemThatTheCashDoesNotCoverChangesNothing) {
    // One coin short is the closest refusal, the counterpart of the exact price above.
    set_cash(melee[4].price - 1);
    shop.open_melee();
    tap("Itembuybtn5");
    EXPECT_EQ(settings::get_text(Upgradepage::Meleeunlocked), "00000");
    EXPECT_EQ(shop.cash(), melee[4].price - 1);
    EXPECT_EQ(label_of("Itembuybtn5"), number_text(melee[4].price));
    EXPECT_EQ(Meleepage::Meleecountselected, 1);
}

TEST_F(Shops, EveryLoadOfTheMenuGoesBackToTheDefaultTakeDownAndNoArmor) {
    // Ownership is stored and outlives the reload, so the label still says "Equip", while the
    // choice of weapon and the armor points start afresh.
    settings::set_text(Upgradepage::Meleeunlocked, "01000");
    Meleepage::Meleecountselected = 3;
    Player::Availablearmorhealth = 40;
    shop.reload();
    EXPECT_EQ(Meleepage::Meleecountselected, 1);
    EXPECT_EQ(Player::Availablearmorhealth, 0);
    EXPECT_EQ(label_of("Itembuybtn2"), "Equip");
}

TEST_F(Shops, AnArmorIsBoughtThenEquippedForItsPoints) {
    set_cash(armors[2].price);
    shop.open_armor();
    // The upgrade page's divider must have faded out completely once the armor page is in.
    EXPECT_EQ(sight::alpha_of(*Upgradepage::Mee->Divider), 0);
    tap("Armorbutton3");
    EXPECT_EQ(Armorpage::Mee->Nameofarmorobj->text, armors[2].name);
    EXPECT_EQ(Armorpage::Mee->Assigndetail1->text, armors[2].details[0]);
    EXPECT_EQ(buy_label("Armorbuy"), number_text(armors[2].price));
    tap("Armorbuy");
    EXPECT_EQ(settings::get_text(Upgradepage::Armorunlocked), "001000");
    EXPECT_EQ(shop.cash(), 0);
    EXPECT_EQ(shop.cash_label(), "0");
    EXPECT_EQ(buy_label("Armorbuy"), "Equip");
    EXPECT_FALSE(game.object("Armorbutton3").child("Lock")->active());
    // Buying alone protects nobody: the points stay 0 until a second touch equips the armor.
    EXPECT_EQ(Player::Availablearmorhealth, 0);
    EXPECT_FALSE(shop.summary_shown());

    // Set to another value first, so that the change to "Upgrade" can only come from equipping.
    Currentupgradespage::Mee->Isinupgrade = "Menu";
    tap("Armorbuy");
    EXPECT_EQ(Player::Availablearmorhealth, 30);
    EXPECT_TRUE(shop.summary_shown());
    EXPECT_EQ(Currentupgradespage::Mee->Isinupgrade, "Upgrade");
    EXPECT_EQ(shop.cash(), 0);
}

TEST_F(Shops, AnArmorThatTheCashDoesNotCoverIsRefusedAndSaysSo) {
    set_cash(armors[0].price - 1);
    shop.open_armor();
    // No armor is picked beforehand, because the page opens with the first one selected.
    tap("Armorbuy");
    EXPECT_EQ(settings::get_text(Upgradepage::Armorunlocked), "000000");
    EXPECT_EQ(shop.cash(), armors[0].price - 1);
    EXPECT_EQ(buy_label("Armorbuy"), number_text(armors[0].price));
    EXPECT_EQ(log_lines_with("No cash"), 1);
}

TEST_F(Shops, ReopeningAShopSelectsItsFirstItemAgain) {
    shop.open_armor();
    tap("Armorbutton6");
    // The selection counts from 0, so the sixth button gives 5.
    EXPECT_EQ(Armorpage::Mee->Armorcount, 5);
    Armorpage::Mee->Armordown();
    game.wait(1);
    EXPECT_FALSE(sight::is_shown("Armorbuy"));
    shop.open_armor();
    EXPECT_EQ(Armorpage::Mee->Armorcount, 0);
    EXPECT_EQ(Armorpage::Mee->Nameofarmorobj->text, armors[0].name);
    EXPECT_EQ(buy_label("Armorbuy"), number_text(armors[0].price));
    const Vec3 marker = Armorpage::Mee->Armorselectedbyuser->position();
    const Vec3 first = game.object("Armorbutton1").position();
    // The marker sits 0.1 to the right of its button's centre, and the tolerance absorbs float
    // rounding.
    EXPECT_NEAR(marker.x, first.x + 0.1f, 1e-3f);
    EXPECT_NEAR(marker.y, first.y, 1e-3f);

    Armorpage::Mee->Armordown();
    shop.open_packs();
    tap("Equipmentbutton4");
    Equipmentpage::Mee->Equipdown();
    // No wait is needed after Equipdown, as open_packs itself lets the page settle before it opens
    // it again.
    shop.open_packs();
    EXPECT_EQ(Equipmentpage::Mee->Equipmentcount, 0);
    EXPECT_EQ(Equipmentpage::Mee->Nameofequipmentobj->text, packs[0].name);
}

TEST_F(Shops, TheBiggestPackAddsItsStocksReplacesTheArmorAndKeepsItsGun) {
    // Stocks that are not zero tell adding from overwriting: 10 knives and 10 more make 20, 1 bomb
    // and 10 more make 11.
    settings::set_int(Upgradepage::Knifesavailable, 10);
    settings::set_int(Upgradepage::Bombsavailable, 1);
    settings::set_int(Upgradepage::Medikitavailable, 1);
    settings::set_text(Upgradepage::Armorunlocked, "000100");
    // The 7 left over show that exactly the price was taken, not the whole purse.
    set_cash(packs[5].price + 7);
    shop.open_packs();
    tap("Equipmentbutton6");
    tap("Equipmentbuy");
    EXPECT_EQ(settings::get_int(Upgradepage::Knifesavailable), 20);
    EXPECT_EQ(settings::get_int(Upgradepage::Bombsavailable), 11);
    EXPECT_EQ(settings::get_int(Upgradepage::Medikitavailable), 11);
    // The fourth armor is gone and the sixth has taken its place, so only one is owned at a time
    // here.
    EXPECT_EQ(settings::get_text(Upgradepage::Armorunlocked), "000001");
    // The pack's gun is the fifth assault gun, added beside the first without disturbing it.
    EXPECT_EQ(settings::get_text(Upgradepage::Assaultgunsunlocked), "100010");
    EXPECT_EQ(settings::get_text(Upgradepage::Equipmentunlocked), "000001");
    EXPECT_EQ(shop.cash(), 7);
    EXPECT_EQ(shop.cash_label(), "7");
    EXPECT_EQ(buy_label("Equipmentbuy"), "Equip");

    // Owned: the button only goes back to the summary, and nothing is handed over again.
    tap("Equipmentbuy");
    EXPECT_TRUE(shop.summary_shown());
    EXPECT_EQ(settings::get_int(Upgradepage::Knifesavailable), 20);
    EXPECT_EQ(shop.cash(), 7);
}

TEST_F(Shops, APackWhoseGunIsOwnedStillGivesItsStocksAndArmor) {
    // The first pack's gun is the second sniper rifle, already marked as owned here, so this text
    // must come out unchanged while armor and bombs are still handed over.
    settings::set_text(Upgradepage::Snippergunsunlocked, "110000");
    settings::set_text(Upgradepage::Armorunlocked, "000100");
    set_cash(packs[0].price);
    shop.open_packs();
    tap("Equipmentbuy");
    EXPECT_EQ(settings::get_text(Upgradepage::Snippergunsunlocked), "110000");
    EXPECT_EQ(settings::get_text(Upgradepage::Armorunlocked), "100000");
    EXPECT_EQ(settings::get_int(Upgradepage::Bombsavailable), 2);
    EXPECT_EQ(shop.cash(), 0);
}

TEST_F(Shops, APackThatTheCashDoesNotCoverChangesNothing) {
    // The first pack is selected on opening, so the buy button alone is enough to try it.
    set_cash(packs[0].price - 1);
    shop.open_packs();
    tap("Equipmentbuy");
    EXPECT_EQ(settings::get_text(Upgradepage::Equipmentunlocked), "000000");
    EXPECT_EQ(settings::get_int(Upgradepage::Bombsavailable), 0);
    EXPECT_EQ(buy_label("Equipmentbuy"), number_text(packs[0].price));
    EXPECT_EQ(shop.cash(), packs[0].price - 1);
}

TEST_F(Shops, APopupDrawnOverTheShopsTakesTheirTouches) {
    shop.open_armor();
    // The place is taken while the button is uncovered, and both touches below use this same point
    // on the screen.
    const Vec2 button = *sight::place_of(game.object("Armorbutton3"));
    Object& popup = scenes::create("Popup");
    popup.layer = layer::menu_popups;
    ui::camera("Popupcamera", {0, 0, -10}, 5, 40, mask_of(layer::menu_popups));
    ui::backdrop(popup, "Backdrop", 5);  // farther than the shops, but drawn over them
    game.tap_at(button);
    game.wait(0.1f);
    EXPECT_EQ(Armorpage::Mee->Armorcount, 0);

    // The second touch is the control: with the popup gone the same point selects index 2, so the
    // first one failed because of the popup and not because it missed.
    popup.set_active(false);
    game.tap_at(button);
    game.wait(0.1f);
    EXPECT_EQ(Armorpage::Mee->Armorcount, 2);
}

TEST_F(Shops, TapsThatHitNoShopButtonDoNothing) {
    // Plenty of cash, so that a purchase made by mistake would show in the total.
    set_cash(100000);
    shop.open_armor();
    game.tap_at({0.98f, 0.98f});
    game.wait(0.1f);
    EXPECT_EQ(shop.cash(), 100000);
    EXPECT_EQ(Armorpage::Mee->Armorcount, 0);
}

}  // namespace
