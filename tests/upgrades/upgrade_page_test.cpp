/*
 * Plays the upgrade page by taps, keys and waiting, then checks cash, ownership, labels and the
 * guns that a mission receives. The fixture registers a scene with the page, the shop pages and
 * the energy popup, opens it and repeats the main menu's steps. Ownership and upgrades are strings
 * of six digits in the settings and cash is a number there, so a test can change them between
 * taps. Rifle numbers follow on from the assault guns: Ast4 is 4, while the first rifle is 7 and
 * Snp3 is 9.
 */
#include <gmock/gmock.h>

#include "content/levelmap/level_map.h"
#include "content/shops/shop_pages.h"
#include "content/upgrades/upgrade_page.h"
#include "flow/uiresolutionset.h"
#include "levelmap/counttimer.h"
#include "levelmap/energuypage.h"
#include "levelmap/levelselection.h"
#include "platform/device/settings.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/text.h"
#include "platform/scene/scenes.h"
#include "player/gun.h"
#include "player/sniper.h"
#include "player/weaponmanager.h"
#include "player/weaponscript.h"
#include "playtest/driver.h"
#include "playtest/sight.h"
#include "shops/buyclick.h"
#include "shops/currentupgradespage.h"
#include "support/support.h"
#include "upgrades/purchasegun.h"
#include "upgrades/upgradepage.h"

namespace {

constexpr float shops_depth = 30;

/// The upgrade page alone, entered as the main menu enters it, with its summary showing.
class UpgradePage : public testing::Test {
protected:
    UpgradePage() {
        // This only registers the builder; the scene is made when game.open() asks for it by name.
        // The statics named Mee are therefore read after that call.
        scenes::add("Upgrades", [] {
            auto& fit = scenes::create("Fit").add<UIResolutionSet>();
            Upgradepage& upgrades = build_upgrade_page();
            fit.UICamera = upgrades.Cam;
            upgrades.Meleeset = build_shop_pages(shops_depth).Meleeset;
            build_energy_popup();
        });
        game.open("Upgrades");
        Purchasegun::Mee->object().set_active(false);  // as the main menu does
        page = Upgradepage::Mee;
        summary = Currentupgradespage::Mee;
        // Set before the summary is shown, because the delay until the figure appears depends on
        // it: 1.5 s from the menu, less from the upgrade page.
        summary->Isinupgrade = "Menu";
        summary->Showcurrentupgrades();
        page->Upgradeup();
        game.wait(1.5f);
    }

    void set_cash(int cash) { settings::set_int(Upgradepage::Earnedcash, cash); }
    int cash() const { return settings::get_int(Upgradepage::Earnedcash); }
    /// Taps and waits for the transitions to settle.
    void tap(std::string_view name, float settle = 1.2f) {
        game.tap(name);
        game.wait(settle);
    }
    // The button's label carries the state: a price for a gun still to be bought, EQUIP for one
    // that is owned.
    std::string buy_label() const { return page->Buytext->text; }

    Driver game;
    Ref<Upgradepage> page;
    Ref<Currentupgradespage> summary;
};

// One short of the price, 6499, changes nothing. Exactly 6500 buys the gun, leaves 0 and sets the
// second digit, for the gun at index 1.
TEST_F(UpgradePage, AGunIsBoughtForItsFullPriceAndOnlyOnce) {
    tap("Assaultupgrade");
    tap("Ast2");
    EXPECT_EQ(buy_label(), "6500");
    set_cash(6499);
    tap("Buy");
    EXPECT_EQ(buy_label(), "6500");
    EXPECT_EQ(settings::get_text(Upgradepage::Assaultgunsunlocked), "100000");

    set_cash(6500);
    tap("Buy");
    EXPECT_EQ(cash(), 0);
    EXPECT_EQ(buy_label(), "EQUIP");
    EXPECT_EQ(settings::get_text(Upgradepage::Assaultgunsunlocked), "110000");
    EXPECT_FALSE(page->Assaultguns[1]->child("Lock")->active());

    // A label that still shows the price never charges for the gun again.
    set_cash(10000);
    page->Buytext->text = "6500";
    tap("Buy");
    EXPECT_EQ(cash(), 10000);
}

TEST_F(UpgradePage, NoUpgradeIsSoldForAGunThatIsNotOwned) {
    set_cash(10000);
    tap("Assaultupgrade");
    tap("Ast3");
    // The label claims that the gun is owned, so a refusal has to come from the ownership in the
    // settings.
    page->Buytext->text = "EQUIP";  // stale
    for (const char* cell : {"Ammoupgrade", "Scopeupgrade", "Silenceupgrade"}) tap(cell, 0.3f);
    EXPECT_EQ(cash(), 10000);
    for (const char* key : {Upgradepage::Assalutgunammo, Upgradepage::Assalutgunscope, Upgradepage::Assalutgunsilent})
        EXPECT_EQ(settings::get_text(key), "000000") << key;
}

// One tap on Buy equips both families, each judged on its own. The shown rifle, Snp3, is owned and
// becomes number 9, while the assault gun on show, Ast4, is not, so number 1 stays.
TEST_F(UpgradePage, EquippingTakesEachFamilysShownGunOnlyIfItIsOwned) {
    settings::set_text(Upgradepage::Snippergunsunlocked, "101000");
    tap("Assaultupgrade");
    tap("Ast4");  // not owned, and left on show
    tap("Sniperbtn");
    tap("Snp3");
    tap("Buy");
    EXPECT_EQ(Upgradepage::Selectedsnipergun, 9);
    EXPECT_EQ(Upgradepage::Selectedassaultgun, 1);
    // Equipping must not unlock the gun that was merely on show.
    EXPECT_EQ(settings::get_text(Upgradepage::Assaultgunsunlocked), "100000");

    // Ast4 becomes owned without being tapped again. As it is still the assault gun on show, the
    // next equip takes it as number 4.
    settings::set_text(Upgradepage::Assaultgunsunlocked, "100100");
    tap("Sniperupgrade");
    tap("Buy");
    EXPECT_EQ(Upgradepage::Selectedassaultgun, 4);
    // The pictures count from 0 within a family: number 4 is index 3, and number 9 is index 2 of
    // the rifles.
    EXPECT_EQ(summary->Assaultimage->get<Sprite>()->picture, summary->Assaultguns[3]);
    EXPECT_EQ(summary->Sniperimage->get<Sprite>()->picture, summary->Sniperguns[2]);
}

TEST_F(UpgradePage, EquippingKeepsASilencerThatWasPaidFor) {
    set_cash(1000);
    tap("Sniperupgrade");
    tap("Silenceupgrade");
    EXPECT_EQ(settings::get_text(Upgradepage::Snippergunsilent), "100000");
    // The first rifle is owned, so this tap equips it. That refreshes the page and must leave the
    // silencer's digit and the published value as they are.
    tap("Buy");
    EXPECT_EQ(settings::get_text(Upgradepage::Snippergunsilent), "100000");
    EXPECT_EQ(Sniper::Silencevalue, 1);
}

// Sniper's statics hold the values of the gun looked at last, which needn't be the equipped one.
// The test leaves the sixth rifle on show and then checks that the mission starts with the first,
// along with the upgrades bought for it.
TEST_F(UpgradePage, TheMissionGetsTheEquippedGunsAsUpgradedNotTheLastOneLookedAt) {
    settings::set_text(Upgradepage::Assaultgunsunlocked, "110000");
    set_cash(5000);
    tap("Assaultupgrade");
    tap("Ast2");
    tap("Ammoupgrade");
    tap("Buy");  // equips the second assault gun, with its bigger magazine
    tap("Sniperupgrade");
    tap("Scopeupgrade");  // for the first rifle, which is still equipped
    tap("Silenceupgrade");
    tap("Snp6");  // only looked at
    // This magazine belongs to the sixth rifle. The rifle in hand must later have 5 rounds, which
    // shows that the mission didn't take these values over.
    EXPECT_EQ(Sniper::Magazinesvalue, 8);
    tap("Currentupgrades");

    // The start reads the chosen theme and level from these statics, which the level map, absent
    // here, would have set.
    Levelselection::Selectedthemenumber = 1;
    Levelselection::Selectedlevel = 1;
    game.tap("Startmission");
    // The second tap lands while the first start is under way. The count of lives below must have
    // gone down by one, not two.
    game.tap("Startmission");
    game.until_scene("LEVEL1", 10);
    EXPECT_EQ(settings::get_int(CountTimer::GameLifes), CountTimer::MAX_NO_OF_LIVES - 1);

    // Each gun reads them when it is taken up.
    const auto gun_in_hand = [] { return Weaponmanager::Mee->Weapons[Weaponmanager::Changedweaponnumber]->get<Gun>(); };
    game.until_shown("Okbtn");
    tap("Okbtn", 2);
    tap("Dock", 2.2f);  // the first-person guns come up with the player
    // The first rifle, with its scope upgrade in damage and field of view and with the silencer
    // bought for it.
    EXPECT_EQ(Weaponmanager::Changedweaponnumber, 7);
    EXPECT_EQ(gun_in_hand()->bulletsPerMag, 5);
    EXPECT_EQ(gun_in_hand()->damage, 53);
    EXPECT_EQ(gun_in_hand()->FOV, 13);
    EXPECT_EQ(Weaponmanager::Snipersilent, 1);
    for (const char* button : {"Dock", "Swap", "Dock"}) tap(button, 2.2f);
    // After the swap the second assault gun is in hand with its bigger magazine. It has no
    // silencer, so the rifle's must not carry over to it.
    EXPECT_EQ(Weaponmanager::Changedweaponnumber, 2);
    EXPECT_EQ(gun_in_hand()->bulletsPerMag, 34);
    EXPECT_EQ(gun_in_hand()->damage, 18);
    EXPECT_EQ(Weaponmanager::Assaultsilent, 0);
}

// A refused start must leave no trace: no level is on its way, and the count stays at 0 instead of
// dropping below it.
TEST_F(UpgradePage, WithNoLifeLeftTheStartOpensTheEnergyPopupAndSpendsNothing) {
    settings::set_int(CountTimer::GameLifes, 0);
    Energuypage::Mee->Energycount = 0;  // the popup's copy of the count
    game.tap("Startmission");
    game.wait(1.5f);
    EXPECT_TRUE(Energuypage::Mee->Isenergyshowing);
    EXPECT_FALSE(page->Isgotolevel);
    EXPECT_EQ(settings::get_int(CountTimer::GameLifes), 0);
    game.key("back");
    game.wait(0.5f);
    EXPECT_FALSE(Energuypage::Mee->Isenergyshowing);
    EXPECT_EQ(page->Presentscene, "Upgradepage");  // the back key closed only the popup
}

TEST_F(UpgradePage, TheEnergyPopupClosesByItsButtonAndNotByItsBackdrop) {
    // The place is taken while the button is still uncovered, so that the same point can be
    // touched later by position, whatever lies over it.
    const auto start = sight::touch_place_of(game.object("Startmission"));
    ASSERT_TRUE(start);
    tap("Energybtn");
    ASSERT_TRUE(Energuypage::Mee->Isenergyshowing);
    game.tap_at(*start);  // on the backdrop, over the start
    game.wait(1);
    EXPECT_TRUE(Energuypage::Mee->Isenergyshowing);
    EXPECT_FALSE(page->Isgotolevel);
    const Vec3 rest = game.object("Energyclose").local_scale();
    game.tap("Energyclose");
    // Early enough to catch the button while its scale is still changed, before the popup has
    // gone.
    game.wait(0.2f);
    EXPECT_NE(game.object("Energyclose").local_scale(), rest) << "the close button gives under the finger";
    game.wait(1);
    EXPECT_FALSE(Energuypage::Mee->Isenergyshowing);
    EXPECT_EQ(page->Presentscene, "Upgradepage");
    // The same point works once the popup has closed, which proves that the earlier touch hit the
    // start's place and was held back by the backdrop.
    game.tap_at(*start);
    EXPECT_TRUE(page->Isgotolevel);
}

TEST_F(UpgradePage, VisitsAreCountedOncePerMissionAndEachMenuEquipsTheFirstGuns) {
    // Read after the fixture has entered the page, so only what the sections add is counted. The
    // first section adds one, and the six switches after it add none.
    const int visits = settings::get_int(Upgradepage::Upgradevisitcount);
    tap("Sniperupgrade");
    for (int round = 0; round < 3; ++round)
        for (const char* section : {"Assaultbtn", "Sniperbtn"}) tap(section);
    EXPECT_EQ(settings::get_int(Upgradepage::Upgradevisitcount), visits + 1);

    settings::set_text(Upgradepage::Snippergunsunlocked, "111111");
    tap("Snp4");
    tap("Buy");
    EXPECT_EQ(Upgradepage::Selectedsnipergun, 10);
    // Opening the scene anew stands for a return to the menu. The selection falls back from 10 to
    // 7, the first rifle, although all six are still owned.
    game.open("Upgrades");
    game.wait(0.1f);
    EXPECT_EQ(Upgradepage::Selectedsnipergun, 7);
    EXPECT_EQ(Upgradepage::Selectedassaultgun, 1);
}

// The first press only closes the section: the page is back in its "Upgradeup" state, no gun type
// is chosen and the summary has slid back to height 0. The second press leaves the page, and its
// back button moves out of view to the left.
TEST_F(UpgradePage, TheBackKeyClosesASectionThenLeavesThePage) {
    tap("Sniperupgrade");
    EXPECT_EQ(page->Upgradestatus, "Sniper");
    game.key("back");
    game.wait(1);
    EXPECT_EQ(page->Upgradestatus, "Upgradeup");
    EXPECT_EQ(page->Guntype, "Not");
    EXPECT_NEAR(summary->Currentupgradeset->local_position().y, 0, 1e-3f);
    game.key("back");
    game.wait(1);
    EXPECT_EQ(page->Presentscene, "Notupgradepage");
    EXPECT_LT(page->Backbtn->position().x, -20);
}

// The page is entered at 0, 4.5 and 7.5 s. If the earlier entries kept recoils of their own going,
// these would kick within the long quiet stretch that is checked after the last entry.
TEST_F(UpgradePage, OneRecoilRepeatsHoweverOftenThePageIsEntered) {
    // The gun kicks back from 0.25 to 0.55 s after each recoil.
    const auto kicks_within = [&](float duration) {
        // Steps frame by frame and keeps the lowest x seen, because a kick is over too soon to be
        // caught by one look at the end.
        float rearmost = 0;
        for (float waited = 0; waited < duration; waited += 1 / 60.0f) {
            game.frame();
            rearmost = std::min(rearmost, page->Gunselectedbyuser->local_position().x);
        }
        return rearmost < -4.1f;
    };
    game.wait(3);
    page->Upgradeup();
    game.wait(3);
    page->Upgradeup();  // 7.5 s after the first entry, which kicks at once
    game.wait(0.6f);
    // The wait of 0.6 s has let the last entry's own kick pass. The gun must now rest until 9.9 s
    // after that entry and kick before 10.6 s, which fits one recoil every 10 s with its kick from
    // 10.25 s.
    EXPECT_FALSE(kicks_within(9.3f));
    EXPECT_TRUE(kicks_within(0.7f));
}

TEST_F(UpgradePage, TheFigureFollowsTheSummaryAfterADelayThatTheLastCallSets) {
    summary->Hidecurrentupgrades();
    game.wait(0.5f);
    EXPECT_FALSE(summary->Upgradecharacter->active());
    summary->Showcurrentupgrades();  // still from the menu: 1.5 s
    game.wait(1);
    // Hides the summary 1 s into the delay of 1.5 s. At 2 s the figure must still be away, so
    // hiding has to cancel the pending appearance as well.
    summary->Hidecurrentupgrades();
    game.wait(1);
    EXPECT_FALSE(summary->Upgradecharacter->active());
    summary->Isinupgrade = "Upgrade";
    summary->Showcurrentupgrades();
    game.wait(0.3f);
    EXPECT_TRUE(summary->Upgradecharacter->active());
}

TEST_F(UpgradePage, AnOpenPopupTakesTheTouchesUntilTheBackKeyClosesIt) {
    const auto start = sight::touch_place_of(game.object("Startmission"));
    ASSERT_TRUE(start);
    tap("Knifeupgrade");
    EXPECT_EQ(Buyclick::Mee->Buystatus, "Knife");
    // The mission start lies under the popup, and a touch that got through would set Isgotolevel.
    game.tap_at(*start);
    game.wait(1.5f);
    EXPECT_FALSE(page->Isgotolevel);
    game.key("back");
    game.wait(0.5f);
    // A single blank is the value for no open popup, not an empty string.
    EXPECT_EQ(Buyclick::Mee->Buystatus, " ");
    EXPECT_FALSE(page->Isclicked);
    game.tap_at(*start);
    EXPECT_TRUE(page->Isgotolevel);
}

TEST(GuidedPurchase, StartsOnlyWhereItLeadsSomewhere) {
    Driver game;
    struct Case {
        int level;
        const char *assault, *sniper;
        int cash;
        // False leads to the assault guns, true to the rifles, and an empty value means no guide.
        std::optional<bool> guided;
    };
    // On level 2 the guide offers the second assault gun at 6500 but not at 6499, nor once it is
    // owned. On level 3 it offers the second rifle under the same rule, and on level 4 nothing,
    // however much cash there is.
    for (const Case& when : {Case{2, "100000", "100000", 6500, false}, Case{2, "100000", "100000", 6499, {}},
                             Case{2, "110000", "100000", 9000, {}}, Case{3, "110000", "100000", 9000, true},
                             Case{3, "110000", "110000", 9000, {}}, Case{4, "100000", "100000", 90000, {}}}) {
        settings::set_int(Upgradepage::Levelsunlocked, when.level);
        settings::set_text(Upgradepage::Assaultgunsunlocked, when.assault);
        settings::set_text(Upgradepage::Snippergunsunlocked, when.sniper);
        settings::set_int(Upgradepage::Earnedcash, when.cash);
        EXPECT_EQ(Purchasegun::family_to_guide(), when.guided) << when.level << " " << when.cash;
    }
}

TEST_F(UpgradePage, TheGuideLeadsFromTheSectionButtonToTheMissionStart) {
    auto& guide = *Purchasegun::Mee;
    // The fixture switched the guide off as the menu does, so it has to be active again before it
    // is started.
    guide.object().set_active(true);
    guide.Issniper = false;
    guide.Purchaseassault(0);
    // While the guide runs only the button it points at may be tapped. The driver throws a Failure
    // for any other, so the test needs no look at the page's state.
    EXPECT_THROW(game.tap("Sniperupgrade"), Failure);
    tap("Assaultupgrade");
    EXPECT_EQ(guide.Helpcount, 1);
    EXPECT_THROW(game.tap("Ast3"), Failure);
    tap("Ast2");
    EXPECT_EQ(guide.Helpcount, 2);
    set_cash(100);
    tap("Buy");
    EXPECT_EQ(guide.Helpcount, 3);
    EXPECT_EQ(buy_label(), "6500");
    set_cash(6500);
    // The first tap pays the 6500 and the second equips the gun, after which the guide is at step
    // 4.
    tap("Buy");
    tap("Buy");
    EXPECT_EQ(guide.Helpcount, 4);
    EXPECT_EQ(Upgradepage::Selectedassaultgun, 2);
    // The arrow's places are indexed by the step, so at step 4 it stands at entry 4.
    EXPECT_TRUE(is_near(guide.Helparrow->position(), guide.Assaultplaces[4], 0.01f));
    // This needs no check after it, because a start that the guide still blocked would throw.
    game.tap("Startmission");
}

}  // namespace

namespace {

// The third rifle is on offer for a share, so the connect button stands where Buy would be. The
// grant sets the third digit, leaves the 500 untouched and swaps the buttons back.
TEST_F(UpgradePage, TheShareGrantGivesTheOfferedRifleForNothingAndPutsTheBuyButtonBack) {
    set_cash(500);
    tap("Sniperupgrade");
    tap("Snp3");
    EXPECT_TRUE(page->Fbconnectbtn->active());
    EXPECT_FALSE(page->Buybtn->active());

    page->Unlocksnipergun();
    EXPECT_EQ(settings::get_text(Upgradepage::Snippergunsunlocked), "101000");
    EXPECT_EQ(cash(), 500);
    EXPECT_TRUE(page->Buybtn->active());
    EXPECT_FALSE(page->Fbconnectbtn->active());
}

TEST_F(UpgradePage, TheBarsLeaveAndComeBackAndTheScaledGunKicksAfterGrowing) {
    page->Levelselectiondown();
    game.wait(1);
    // Both bars move out to the same height but return to slightly different ones, so each has to
    // keep a resting place of its own.
    EXPECT_FLOAT_EQ(page->Energy->position().y, 10);
    EXPECT_FLOAT_EQ(page->Levelnumberset->position().y, 10);
    page->Levelselectionup();
    game.wait(1);
    EXPECT_FLOAT_EQ(page->Energy->position().y, 3.67f);
    EXPECT_FLOAT_EQ(page->Levelnumberset->position().y, 3.63f);

    // Starts at half size, so that the check for full size after 0.8 s can only pass if the gun
    // has really grown.
    page->Gunselectedbyuser->set_local_scale({0.5f, 0.5f, 1});
    page->Scaleout();
    game.wait(0.8f);
    EXPECT_FLOAT_EQ(page->Gunselectedbyuser->local_scale().x, 1);
    game.wait(0.25f);  // in the kick, which starts 0.25 s after Scalein
    EXPECT_LT(page->Gunselectedbyuser->local_position().x, -3.96f);
}

}  // namespace
