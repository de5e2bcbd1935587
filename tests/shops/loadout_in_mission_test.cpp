/*
 * Buys a pack, an armor and a melee weapon in the shops, then opens a level and checks that the
 * player and the HUD start with them. Afterwards the settings must have lost the armor and the
 * melee weapon but kept the pack.
 */
#include "content/shops/catalogue.h"
#include "flow/uicontrol.h"
#include "platform/device/settings.h"
#include "player/player.h"
#include "playtest/shortcut.h"
#include "shops/shop_scene.h"
#include "support/support.h"
#include "upgrades/upgradepage.h"

namespace {

TEST(LoadoutInMission, WhatTheShopsSoldIsWhatTheMissionGives) {
    Driver game;
    ShopScene shop{game};
    settings::set_int(Upgradepage::Earnedcash, 100000);
    // Empty stocks make the mission's counts those of the third pack alone: 4 knives, 4 bombs and
    // 3 medikits.
    settings::set_int(Upgradepage::Knifesavailable, 0);
    settings::set_int(Upgradepage::Bombsavailable, 0);
    settings::set_int(Upgradepage::Medikitavailable, 0);
    const auto tap = [&](std::string_view name) {
        game.tap(name);
        game.wait(0.1f);
    };

    // The pack goes first because it brings the armor of its own number, which the armor page then
    // finds already owned.
    shop.open_packs();
    tap("Equipmentbutton3");
    tap("Equipmentbuy");
    Equipmentpage::Mee->Equipdown();
    shop.open_armor();
    tap("Armorbutton3");
    tap("Armorbuy");
    EXPECT_EQ(settings::get_text(Upgradepage::Armorunlocked), "001000");  // the pack's armor; equip it
    tap("Armorbuy");
    Armorpage::Mee->Armordown();
    shop.open_melee();
    tap("Itembuybtn4");

    open_level(game, 1);
    game.wait(1);
    EXPECT_EQ(Player::Mee->Armorhealth, 30);
    EXPECT_GT(Player::Mee->Armortemp, 0);
    // The fourth melee item is attack 5, one more than its button's number, as 1 is the default.
    EXPECT_EQ(UIcontrol::Mee->Meleetypeattack, 5);
    EXPECT_EQ(UIcontrol::Mee->Totalknifes, 4);
    EXPECT_EQ(UIcontrol::Mee->Totalbombs, 4);
    EXPECT_EQ(UIcontrol::Mee->Totalmedikits, 3);
    // Armor and melee weapons are bought for one mission.
    EXPECT_EQ(settings::get_text(Upgradepage::Armorunlocked), "000000");
    EXPECT_EQ(settings::get_text(Upgradepage::Meleeunlocked), "000000");
    EXPECT_EQ(settings::get_text(Upgradepage::Equipmentunlocked), "001000");
}

}  // namespace
