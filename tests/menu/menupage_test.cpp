/*
 * Plays the main menu as a whole game: Driver opens scenes, taps objects by name, presses the back
 * key and lets time pass, and the checks read the page objects and the stored settings. Timing
 * matters throughout, because popups, page changes, the loading overlay and the idle camera run on
 * delays. The MainMenu fixture starts after the opening flight, so tests that need settings or a
 * mission's outcome in place beforehand make their own Driver. Static fields such as
 * Upgradepage::Isfromlevel and Checklevelstatus::Showgroup carry that outcome into the menu.
 */
#include "menu/menupage.h"

#include <gmock/gmock.h>

#include "flow/game_layers.h"
#include "flow/pausescreen.h"
#include "levelmap/energuypage.h"
#include "levelmap/levelselection.h"
#include "menu/exitpage.h"
#include "menu/match3likepopups.h"
#include "menu/menusounds.h"
#include "menu/record_card.h"
#include "platform/audio/sound_source.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/text.h"
#include "platform/scene/scenes.h"
#include "platform/tween/path.h"
#include "player/player.h"
#include "playtest/driver.h"
#include "playtest/monkey.h"
#include "results/checklevelstatus.h"
#include "shops/currentupgradespage.h"
#include "support/support.h"
#include "upgrades/purchasegun.h"
#include "upgrades/upgradepage.h"

namespace {

/// The menu of a fresh launch, once its opening has played.
class MainMenu : public testing::Test {
protected:
    // Seven seconds cover the opening flight. The scene is already open when a test body runs, so
    // anything the menu must find at its opening is too late there.
    MainMenu() {
        game.open("Menu");
        game.wait(7);
    }

    Menupage& page() { return *Menupage::Mee; }
    bool quit_shown() { return page().Isquitshowing; }

    Driver game;
};

TEST_F(MainMenu, OpensWithItsFlightThenAnswersTheBackKey) {
    EXPECT_EQ(page().Presentscene, "Menu");
    EXPECT_EQ(Menupage::Previousscene, "Menu");
    EXPECT_NEAR(page().Menugroup->position().y, 0, 1e-3f);
    EXPECT_EQ(Camera::main()->object().position(), Path::named("Path1").back());
    EXPECT_FALSE(Upgradepage::Isfromlevel);

    game.key("back");
    EXPECT_TRUE(quit_shown());
    game.wait(1);
    EXPECT_NEAR(page().Quitset->position().y, 0, 1e-3f);
    EXPECT_NEAR(page().Quityes->get<Sprite>()->color.a, 1, 1e-3f);
    game.key("back");
    EXPECT_FALSE(quit_shown());
    game.wait(1);
    // A closed popup is parked at a height of 50 and comes to 0 when it opens.
    EXPECT_EQ(page().Quitset->position().y, 50);
}

TEST_F(MainMenu, TheQuitPopupsPartsComeInTurnAndGoInTurn) {
    // When each part starts to change, after the back key.
    const auto starts = [&](float target) {
        // The order matters: the expected offsets are those of the last three parts, counted from
        // the start of Quitbg.
        const List<Ref<Object>> parts{page().Quitbg, page().Quitpopupbg, page().Quityes, page().Quitno};
        // The value -1 marks a part that has not started. Each part keeps the first time at which
        // its alpha leaves the old value 1 - target, which is 0 on opening and 1 on closing.
        std::vector<float> started(parts.size(), -1);
        const float pressed = game.elapsed();
        game.on_frame = [&] {
            for (std::size_t i = 0; i < parts.size(); ++i)
                if (started[i] < 0 && parts[i]->get<Sprite>()->color.a != 1 - target)
                    started[i] = game.elapsed() - pressed;
        };
        game.key("back");
        game.wait(1.5f);
        // The hook refers to locals of this lambda, so it has to be dropped before they go out of
        // scope.
        game.on_frame = {};
        EXPECT_EQ(parts.front()->get<Sprite>()->color.a, target);
        return std::vector<float>{started[1] - started[0], started[2] - started[0], started[3] - started[0]};
    };
    // A start is only noticed at a frame, hence the tolerance of 0.02 seconds.
    const auto near = [](std::vector<float> actual, std::vector<float> expected) {
        for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 0.02f) << i;
    };
    // Quitpopupbg starts together with Quitbg, Quityes 0.1 and Quitno 0.2 seconds later. Closing
    // keeps this order and does not reverse it.
    near(starts(1), {0, 0.1f, 0.2f});
    EXPECT_EQ(page().Quitset->position().y, 0);
    near(starts(0), {0, 0.1f, 0.2f});
    EXPECT_EQ(page().Quitset->position().y, 50);
}

TEST_F(MainMenu, ALoadedExitPictureTakesThePlaceOfTheMenusOwnForGood) {
    const Ref<Drawable> own = page().Exitimage->get<Drawable>();
    game.key("back");
    EXPECT_TRUE(own->enabled()) << "no picture was given";
    game.wait(1);
    game.key("back");
    game.wait(1);
    // Setting the picture straight on the sprite spares the test a download. It happens while the
    // popup is closed, and the next opening has to notice it.
    ExitPage::Obj->ExitImg->child("ExitImg")->get<Sprite>()->picture = pictures::named("menu_exit");
    game.key("back");
    EXPECT_FALSE(own->enabled());
    // Read before any time passes: the loaded picture sets out from the place of the menu's own
    // and reaches -0.3 within the second that follows.
    EXPECT_EQ(ExitPage::Obj->ExitImg->position(), page().Exitimage->position());
    game.wait(1);
    EXPECT_NEAR(ExitPage::Obj->ExitImg->position().y, -0.3f, 1e-3f);
    game.key("back");
    game.wait(1);
    EXPECT_FALSE(own->enabled());
}

TEST_F(MainMenu, TheMonkeyNeverConfirmsQuitting) {
    // Without the backdrop's scenery in reach, half of the monkey's touches go to the quit popup's parts.
    page().Bgcam->get<Camera>()->mask = 0;
    for (int round = 0; round < 10; ++round) {
        // The key turns the popup over, so pressing it while the popup is still open would close
        // it and leave the round without a Yes button.
        if (!quit_shown()) game.key("back");
        game.wait(1);
        monkey(game, 3);
        ASSERT_FALSE(device::quitting()) << "round " << round;
    }
}

TEST_F(MainMenu, TheBackKeyFirstClosesTheSettings) {
    game.tap("Settings");
    EXPECT_TRUE(page().Issettingsopen);
    game.wait(0.5f);
    EXPECT_NEAR(game.object("Settingspanel").position().y, 0, 0.01f);
    // One press closes one layer: the settings go, and the quit popup has to wait for the next
    // press.
    game.key("back");
    EXPECT_FALSE(page().Issettingsopen);
    EXPECT_FALSE(quit_shown());
    game.key("back");
    EXPECT_TRUE(quit_shown());
    game.key("back");
    EXPECT_FALSE(quit_shown());
}

TEST_F(MainMenu, HelpAndCloseStepBackThroughTheSettings) {
    game.tap("Settings");
    game.wait(0.5f);
    game.tap("Help");
    EXPECT_TRUE(page().Helpset->active());
    EXPECT_FALSE(page().Setgroup->active());
    // The same button serves two layers. From the help it leads back to the settings, and only
    // from there does it close them.
    game.tap("Settingsclose");
    EXPECT_TRUE(page().Setgroup->active());
    EXPECT_TRUE(page().Issettingsopen);
    game.tap("Settingsclose");
    EXPECT_FALSE(page().Issettingsopen);
}

TEST_F(MainMenu, TheSoundSwitchMutesEverySourceAndIsStored) {
    game.tap("Settings");
    game.wait(0.5f);
    const Ref<SoundSource> music = Menusounds::Mee->Menubg->get<SoundSource>();
    // The sound starts switched on, so the first tap mutes, and the second has to undo everything
    // the first one did.
    for (bool muted : {true, false}) {
        game.tap("Soundbtn");
        EXPECT_EQ(Pausescreen::Ismute, muted);
        EXPECT_EQ(music->mute, muted);
        // The stored number runs against the name of its key: 0 means silence and 1 means sound.
        // The labels are turned round likewise, with Ontext showing while muted.
        EXPECT_EQ(settings::get_int(Upgradepage::Issoundmute, -1), muted ? 0 : 1);
        EXPECT_EQ(page().Ontext->active(), muted);
        EXPECT_EQ(page().Offtext->active(), !muted);
    }
}

TEST_F(MainMenu, TheNotificationSwitchTurnsOverAndIsStored) {
    game.tap("Settings");
    game.wait(0.5f);
    // Going into the help and out again gives the Ishelpclicked check below its meaning: the
    // switch must not leave the page believing that the help is open.
    game.tap("Help");
    game.tap("Settingsclose");
    for (bool on : {false, true}) {
        // Only the face of the present state is active, so switching off means tapping
        // Notification_On.
        game.tap(on ? "Notification_Off" : "Notification_On");
        EXPECT_EQ(settings::get_int(Match3LikePopups::NotifKey, -1), on ? 1 : 0);
        EXPECT_EQ(game.object("Notification_On").active(), on);
        EXPECT_FALSE(page().Ishelpclicked);
    }
}

TEST_F(MainMenu, TheRecordCardFollowsWhatTheArmourySpends) {
    EXPECT_EQ(game.object("Killingspree").get<RecordCard>()->Cash->text, "$100");
    settings::set_int(Upgradepage::Earnedcash, 40);
    settings::set_int(Upgradepage::Levelsunlocked, 102);
    // Nothing tells the card about the new values; it has to pick them up from the settings by
    // itself within this time.
    game.wait(0.6f);
    EXPECT_EQ(game.object("Killingspree").get<RecordCard>()->Cash->text, "$40");
    EXPECT_EQ(game.object("Killingspree").get<RecordCard>()->Level->text, "101");
}

TEST_F(MainMenu, ThePopupInFrontTakesTheTouch) {
    game.tap("Settings");
    game.wait(0.5f);
    // The settings panel covers the main menu's buttons: a touch there must not go through to them.
    game.tap_at({0.3f, 0.3f});
    // Gives a page change time to show, had a button underneath taken the touch.
    game.wait(2);
    EXPECT_EQ(page().Presentscene, "Menu");
    EXPECT_FALSE(page().Isloading);
}

TEST_F(MainMenu, QuitOnlyFromTheQuitPopup) {
    game.key("back");
    game.wait(1);
    game.tap("Nobutton");
    EXPECT_FALSE(quit_shown());
    EXPECT_FALSE(device::quitting());
    // Lets the popup finish closing before the key opens it again.
    game.wait(1);
    game.key("back");
    game.wait(1);
    game.tap("Yesbutton");
    EXPECT_TRUE(device::quitting());
    device::cancel_quit();
}

TEST_F(MainMenu, TheLoadingOverlayHoldsBackKeysAndShowsTheTipOfItsPicture) {
    for (int call = 0; call < 6; ++call) {
        page().Showloading();
        game.wait(0.5f);
        const Picture shown = page().Loadingsprite->picture;
        // The two lists run in parallel: the text at an index belongs to the picture at that
        // index, and only the text of the picture now on show may be active.
        for (int i = 0; i < static_cast<int>(page().Loadingtexts.size()); ++i)
            EXPECT_EQ(page().Loadingtexts[i]->active(), page().Randomsprites[i] == shown);
    }
    // The last call was 0.5 seconds ago: the overlay holds for 2.25 seconds after it.
    game.wait(1.6f);
    // This is 0.5 + 1.6 = 2.1 seconds after the last call, just inside the hold. The later wait of
    // 0.2 makes it 2.3, just past it.
    EXPECT_TRUE(page().Isloading);
    // A press during the hold is dropped and not saved up: after the hold the popup is still
    // closed, and one new press opens it.
    game.key("back");
    EXPECT_FALSE(quit_shown());
    game.wait(0.2f);
    EXPECT_FALSE(page().Isloading);
    game.key("back");
    EXPECT_TRUE(quit_shown());
}

TEST_F(MainMenu, TheBackKeyWaitsTwoSecondsAfterTheMenuComesBack) {
    page().Menudown();
    game.wait(2.1f);
    EXPECT_EQ(page().Presentscene, "Notmenu");
    page().Menuup();
    // Counted from Menuup, a press at 1.9 seconds comes too early and one at 2.1 is answered.
    game.wait(1.9f);
    game.key("back");
    EXPECT_FALSE(quit_shown());
    game.wait(0.2f);
    game.key("back");
    EXPECT_TRUE(quit_shown());
}

TEST_F(MainMenu, TheIdleCameraSwaysOutAndBackUntilTheMenuLeaves) {
    const Object& camera = *page().Normalcam;
    game.wait(20.9f);  // the sway sets out 8 s in, and is out 10 s after it turned back
    EXPECT_NEAR(camera.local_position().x, 0.05f, 2e-3f);
    game.wait(10);
    EXPECT_NEAR(camera.local_position().x, 0, 2e-3f);
    page().Menudown();
    // Either half of the sway can be the one scheduled next, so leaving has to cancel both, or the
    // camera would move while another page is up.
    EXPECT_FALSE(page().is_pending(&Menupage::Moveleft) || page().is_pending(&Menupage::Moveright));
}

TEST_F(MainMenu, InventoryBringsTheUpgradePageInBehindTheOverlay) {
    game.tap("Inventory");
    EXPECT_EQ(page().Presentscene, "Notmenu");
    EXPECT_EQ(Currentupgradespage::Mee->Isinupgrade, "Menu");
    // The overlay goes up before the pages change behind it: at 0.3 seconds it shows while the
    // upgrade page is still down, and at 1.0 the page is up.
    game.wait(0.3f);
    EXPECT_TRUE(page().Isloading);
    EXPECT_EQ(Upgradepage::Mee->Upgradestatus, "Upgradedown");
    game.wait(0.7f);
    EXPECT_EQ(Upgradepage::Mee->Upgradestatus, "Upgradeup");
    game.wait(3);
    EXPECT_LT(page().Contract->position().y, -5) << "the main menu has left";
    game.key("back");
    EXPECT_FALSE(quit_shown()) << "the main menu's back key is not the upgrade page's";
}

TEST_F(MainMenu, ContractBringsTheLevelMapInAndHandsOverTheMusic) {
    game.tap("Contract");
    EXPECT_EQ(Menupage::Previousscene, "Menu");
    // The map is not in at 1.1 seconds after the tap and is in at 1.3. The music needs the two
    // seconds after that to reach volumes of exactly 0 and 1.
    game.wait(1.1f);
    EXPECT_NE(Levelselection::Mee->Presenscene, "Levelselection");
    game.wait(0.2f);
    EXPECT_EQ(Levelselection::Mee->Presenscene, "Levelselection");
    game.wait(2);
    EXPECT_EQ(Menusounds::Mee->Menubg->get<SoundSource>()->volume, 0);
    EXPECT_EQ(Menusounds::Mee->Levelselbg->get<SoundSource>()->volume, 1);
    EXPECT_EQ(page().Presentscene, "Notmenu");
}

// Joins the opened menu of the fixture with a parameter, where true means that Contract is tapped
// first.
class MainMenuTwoTaps : public MainMenu, public testing::WithParamInterface<bool> {};

TEST_P(MainMenuTwoTaps, BringOnlyTheFirstButtonsPageIn) {
    const bool map_first = GetParam();
    game.tap(map_first ? "Contract" : "Inventory");
    // No wait separates the taps, so this one lands while the first button's page change is under
    // way and must have no effect.
    game.tap(map_first ? "Inventory" : "Contract");
    game.wait(3);
    EXPECT_EQ(Levelselection::Mee->Presenscene == "Levelselection", map_first);
    EXPECT_EQ(Upgradepage::Mee->Presentscene == "Upgradepage", !map_first);
}

INSTANTIATE_TEST_SUITE_P(, MainMenuTwoTaps, testing::Bool(),
                         [](const auto& info) { return info.param ? "MapFirst" : "ArmouryFirst"; });

TEST_F(MainMenu, TheArmouryOnItsWayBackToTheMenuOpensNoMoreSections) {
    game.tap("Inventory");
    game.wait(3);
    game.key("back");
    // After 0.2 seconds the armoury is still on its way out, which is when a tap on one of its
    // sections could still land.
    game.wait(0.2f);
    game.tap("Meleeupgrade");
    game.wait(3);
    EXPECT_EQ(Upgradepage::Mee->Upgradestatus, "Upgradedown");
    EXPECT_TRUE(sight::touch_place_of(game.object("Contract"))) << "nothing of the armoury stays over the menu";
}

TEST_F(MainMenu, TheBackKeyClosesTheEnergyPopupBeforeAnythingElse) {
    Energuypage::Mee->Energyup();
    game.wait(1);
    // The popup belongs to another page object, yet this press must stop at it and not open the
    // quit popup as well.
    game.key("back");
    EXPECT_FALSE(Energuypage::Mee->Isenergyshowing);
    EXPECT_FALSE(quit_shown());
}

TEST_F(MainMenu, NothingOfItStaysWithinReachOverTheOtherPages) {
    // Collects the live colliders on the main menu's layer that a touch can land on, by path, so
    // that a failure names the one left over.
    const auto reachable = [] {
        std::vector<std::string> found;
        for (const Ref<Collider>& collider : scenes::all<Collider>())
            if (collider->live() && collider->object().layer == layer::main_menu &&
                sight::touch_place_of(collider->object()))
                found.push_back(collider->object().path());
        return found;
    };
    // Gives the empty results below their worth: a helper that found nothing even on the open menu
    // would let them pass.
    EXPECT_FALSE(reachable().empty());
    for (const char* button : {"Contract", "Inventory"}) {
        game.tap(button);
        game.wait(3);
        EXPECT_THAT(reachable(), testing::IsEmpty()) << button;
        game.key("back");
        game.wait(4);
        // Stops here on failure, since the next button can only be tapped from the main menu.
        ASSERT_EQ(page().Presentscene, "Menu") << "back from " << button;
    }
}

// A stored unlock count, the level that Inventory selects for it, and the place in Selectedtheme
// to compare the theme number with.
struct Unlocked {
    int stored;
    int level;
    int theme_index;
};

using InventoryLevel = testing::TestWithParam<Unlocked>;

TEST_P(InventoryLevel, IsTheHighestUnlockedOneThatExists) {
    Driver game;
    settings::set_int(Upgradepage::Levelsunlocked, GetParam().stored);
    game.open("Menu");
    game.wait(7);
    game.tap("Inventory");
    EXPECT_EQ(Levelselection::Selectedlevel, GetParam().level);
    const float theme = Levelselection::Mee->Selectedtheme[GetParam().theme_index];
    // The themes are kept as floats. Rounding to the nearest whole number avoids the cast alone
    // cutting a value such as 2.9999 down to 2.
    EXPECT_EQ(Levelselection::Selectedthemenumber, static_cast<int>(std::nearbyint(theme)));
    // Limiting the selection must leave the stored count alone: 102 selects level 101 but stays
    // stored as 102.
    EXPECT_EQ(settings::get_int(Upgradepage::Levelsunlocked), GetParam().stored);
}

// The theme index is (level - 1) % 25: level 25 gives 24, level 26 starts again at 0, and level
// 101 gives 0.
INSTANTIATE_TEST_SUITE_P(Stored, InventoryLevel,
                         testing::Values(Unlocked{1, 1, 0}, Unlocked{26, 26, 0}, Unlocked{25, 25, 24},
                                         Unlocked{50, 50, 24}, Unlocked{101, 101, 0}, Unlocked{102, 101, 0}));

TEST(MenuSound, AStoredSilenceMutesTheMenuFromItsStart) {
    Driver game;
    settings::set_int(Upgradepage::Issoundmute, 0);
    game.open("Menu");
    EXPECT_TRUE(Pausescreen::Ismute);
    EXPECT_TRUE(Menusounds::Mee->Menubg->get<SoundSource>()->mute);
    EXPECT_TRUE(Menupage::Mee->Ontext->active());
    EXPECT_FALSE(Menupage::Mee->Offtext->active());
    // Listens to the sound that really comes out, so a source that ignores the mute would be
    // noticed although the flags above are right.
    EXPECT_LT(game.listen(2).peak, 1e-4f);
}

using MenuRouting = testing::TestWithParam<const char*>;

TEST_P(MenuRouting, AReturnFromAMissionSkipsTheFlightAndShowsTheBackdropLater) {
    const std::string outcome = GetParam();
    Driver game;
    // These statics stand for a mission just played. They have to be set before the scene opens,
    // because the menu chooses its way in from them.
    Upgradepage::Isfromlevel = true;
    Checklevelstatus::Showgroup = outcome;
    Player::Availableinitialhealth = 30;
    game.open("Menu");
    EXPECT_EQ(Player::Availableinitialhealth, 100);
    const Ref<Camera> backdrop = Menupage::Mee->Bgcam->get<Camera>();
    // With an empty mask the backdrop camera draws nothing. The mask is checked again after 1.05 +
    // 0.5 + 0.55 = 2.1 seconds, when the backdrop has to be back.
    EXPECT_EQ(backdrop->mask, 0u);
    EXPECT_EQ(Camera::main()->object().position(), Path::named("Path1").back());
    EXPECT_TRUE(Menupage::Mee->Isloading);
    EXPECT_EQ(Menupage::Previousscene, outcome == "Levelfail" ? "Levelselection" : "Menu");
    game.wait(1.05f);
    // A loss leads to the upgrade page and a win to the level map, so each outcome also checks
    // that the other page stays away.
    EXPECT_EQ(Upgradepage::Mee->Upgradestatus, outcome == "Levelfail" ? "Upgradeup" : "Upgradedown");
    game.wait(0.5f);
    EXPECT_EQ(Levelselection::Mee->Presenscene == "Levelselection", outcome == "Levelcomplete");
    // The mark of a return is used up by now; left set, it would make the next opening count as a
    // return too.
    EXPECT_FALSE(Upgradepage::Isfromlevel);
    game.wait(0.55f);
    EXPECT_EQ(backdrop->mask, mask_of(4));
    game.wait(1);
    EXPECT_EQ(Menupage::Mee->Presentscene, "Notmenu");
    // Longer than the 8 seconds after which the idle sway would set out on the main menu.
    game.wait(10);
    EXPECT_FALSE(Menupage::Mee->is_pending(&Menupage::Moveleft)) << "no sway away from the main menu";
    EXPECT_FALSE(Menupage::Mee->is_pending(&Menupage::Moveright));
}

class ReturnAfterALoss : public testing::TestWithParam<int> {};

TEST_P(ReturnAfterALoss, OpensTheEnergyPopupOnlyWithNoLifeLeft) {
    Driver game;
    settings::set_int("GameLifes", GetParam());
    Upgradepage::Isfromlevel = true;
    Checklevelstatus::Showgroup = "Levelfail";
    game.open("Menu");
    // The popup is due between 1.9 and 2.1 seconds after the opening, so even with no life left it
    // must not show yet.
    game.wait(1.9f);
    EXPECT_FALSE(Energuypage::Mee->Isenergyshowing);
    game.wait(0.2f);
    EXPECT_EQ(Energuypage::Mee->Isenergyshowing, GetParam() == 0);
}

INSTANTIATE_TEST_SUITE_P(Lives, ReturnAfterALoss, testing::Values(0, 1, 10));

INSTANTIATE_TEST_SUITE_P(AfterEachOutcome, MenuRouting, testing::Values("Levelcomplete", "Levelfail"));

// A state of progress and the guide expected for it. The gun texts hold one character per gun with
// 1 for an unlocked one, so 110000 includes the second gun and 100000 lacks it.
struct Guide {
    int unlocked;
    const char* assault_guns;
    const char* sniper_rifles;
    std::optional<bool> sniper;  ///< none: no guide
};

using SecondGunGuide = testing::TestWithParam<Guide>;

TEST_P(SecondGunGuide, IsOfferedOnlyWhileTheSecondGunIsMissing) {
    const Guide& guide = GetParam();
    Driver game;
    settings::set_int(Upgradepage::Levelsunlocked, guide.unlocked);
    settings::set_text(Upgradepage::Assaultgunsunlocked, guide.assault_guns);
    settings::set_text(Upgradepage::Snippergunsunlocked, guide.sniper_rifles);
    game.open("Menu");
    Menupage::Mee->Purchasegunsetupstatus();
    EXPECT_EQ(Menupage::Mee->Purchasesetup->active(), guide.sniper.has_value());
    // Without a guide there is no kind of gun to compare, and an empty optional must not be
    // dereferenced.
    if (!guide.sniper) return;
    EXPECT_EQ(Purchasegun::Mee->Issniper, *guide.sniper);
    EXPECT_EQ(Purchasegun::Mee->Helpcount, 0);
}

// With 2 levels unlocked the assault guns count, and with 3 the sniper rifles. With 4 no guide
// comes, even though both second guns are missing.
INSTANTIATE_TEST_SUITE_P(Levels, SecondGunGuide,
                         testing::Values(Guide{2, "100000", "100000", false}, Guide{2, "110000", "100000", {}},
                                         Guide{3, "100000", "100000", true}, Guide{3, "100000", "010000", {}},
                                         Guide{4, "100000", "100000", {}}, Guide{2, "", "", false}));

}  // namespace
