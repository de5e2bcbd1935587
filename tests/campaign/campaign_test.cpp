#include <gmock/gmock.h>

#include "levelmap/counttimer.h"
#include "platform/device/settings.h"
#include "platform/scene/scenes.h"
#include "player/sniper.h"
#include "player/weaponscript.h"
#include "playtest/autoplayer/menu_player.h"
#include "playtest/campaign/campaign.h"
#include "playtest/campaign/shopper.h"
#include "playtest/driver.h"
#include "upgrades/upgradepage.h"

namespace {

/// The whole campaign, to the last level.
constexpr int campaign_reach = 101;

// Aiming at bodies, as most players do: a head shot kills whatever the gun, so only a player who hits bodies needs
// the guns that the levels pay for.
TEST(Campaign, AFreshInstallPlaysTheTutorialsAndWinsEveryLevelInTurnOnEarnedCash) {
    Driver game;
    std::vector<LevelRun> runs;
    play_campaign(
        game, campaign_reach, [&](const LevelRun& run) { runs.push_back(run); }, Marksmanship::bodies);

    ASSERT_EQ(runs.size(), static_cast<std::size_t>(campaign_reach));
    EXPECT_EQ(settings::get_int(Upgradepage::Levelsunlocked), campaign_reach + 1);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE("level " + std::to_string(runs[i].level));
        EXPECT_EQ(runs[i].level, static_cast<int>(i) + 1);
        EXPECT_GE(runs[i].attempts, 1);
        EXPECT_GT(runs[i].seconds, 0);
        // Each level is paid for and nothing else gives cash, so one level's close is the next one's start.
        if (i > 0) {
            EXPECT_EQ(runs[i].cash_before, runs[i - 1].cash_after);
        }
    }
    // The guided purchases of the first loadouts, and the silencer that the silent perch needs.
    EXPECT_THAT(runs[1].bought, testing::Contains("assault gun 2 (guided)"));
    EXPECT_THAT(runs[18].bought, testing::Contains("silencer of the rifle 2"));
}

TEST(Campaign, PlaysOnFromTheHighestUnlockedLevelOfAnInstallThatHasPlayedTheTutorials) {
    Driver game;
    settings::set_text("Isnotshown", "true");
    settings::set_int(Upgradepage::Levelsunlocked, 2);
    settings::set_int(Upgradepage::Earnedcash, 7000);
    std::vector<LevelRun> runs;
    play_campaign(game, 2, [&](const LevelRun& run) { runs.push_back(run); });

    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].level, 2);
    EXPECT_EQ(runs[0].cash_before, 7000);
    EXPECT_THAT(runs[0].bought, testing::Contains(testing::StartsWith("assault gun 2")));
    EXPECT_EQ(settings::get_int(Upgradepage::Levelsunlocked), 3);
}

TEST(Shopper, BuysTheCheapestGunsThenUpgradesThatKeepHalfTheNextGunsPriceThenKitAndArmor) {
    Driver game;
    settings::set_text("Isnotshown", "true");
    game.until_scene("Menu");
    settings::set_int(Upgradepage::Earnedcash, 30000);
    settings::set_int(Upgradepage::Knifesavailable, 0);
    std::vector<std::string> bought;
    enter_level(game, 1, 120, [&] { bought = shop_before_mission(game, true); });

    // 30000 buys the two cheapest guns (6500 and 9000); the next, at 16500, keeps 8250 back from the upgrades, and the
    // best armor keeps its 1650, since a mission after a new gun is played in it. Else, after a loss, a tenth of what
    // is left would go on armor: the plate carrier at 600.
    EXPECT_THAT(bought, testing::ElementsAre("assault gun 2", "rifle 2", "magazine of the assault gun 2",
                                             "scope of the assault gun 2", "magazine of the rifle 2", "a knife",
                                             "HEAVY PLATES"));
    EXPECT_EQ(settings::get_int(Upgradepage::Earnedcash), 30000 - 6500 - 9000 - 1100 - 1300 - 1500 - 250 - 1650);
    // The mission starts with what was bought in hand.
    EXPECT_EQ(Upgradepage::Selectedsnipergun, 8);
    EXPECT_EQ(Upgradepage::Selectedassaultgun, 2);
    EXPECT_EQ(settings::get_text(Upgradepage::Snippergunammo), "010000");
    EXPECT_EQ(settings::get_int(Upgradepage::Knifesavailable), 1);
}

TEST(Shopper, LeavesANewGunForLaterWhenItWouldLeaveNothingForTheKit) {
    Driver game;
    settings::set_text("Isnotshown", "true");
    game.until_scene("Menu");
    // The second assault gun costs 6500; a medikit, a knife and the best armor 2200 more.
    settings::set_int(Upgradepage::Earnedcash, 8000);
    settings::set_int(Upgradepage::Knifesavailable, 0);
    std::vector<std::string> bought;
    enter_level(game, 1, 120, [&] { bought = shop_before_mission(game, false); });

    EXPECT_THAT(bought, testing::Not(testing::Contains(testing::StartsWith("assault gun"))));
    // What the upgrades leave still buys the kit: a twentieth of it, the padded vest at 150.
    EXPECT_THAT(bought, testing::IsSupersetOf({"a knife", "PADDED VEST"}));
    EXPECT_EQ(settings::get_int(Upgradepage::Knifesavailable), 1);
}

TEST(Shopper, BuysASilencerForEachGunThatTheBriefingOfASilentMissionCallsFor) {
    struct Case {
        int level;
        std::vector<std::string> silencers;
    };
    for (const auto& [level, silencers] : {Case{6, {"silencer of the rifle 1", "silencer of the assault gun 1"}},
                                           Case{19, {"silencer of the rifle 1"}}, Case{1, {}}}) {
        SCOPED_TRACE("level " + std::to_string(level));
        Driver game;
        settings::set_text("Isnotshown", "true");
        game.until_scene("Menu");
        settings::set_int(Upgradepage::Levelsunlocked, 19);
        settings::set_int(Upgradepage::Earnedcash, 1000);
        std::vector<std::string> bought;
        enter_level(game, level, 120, [&] { bought = shop_before_mission(game, false); });
        std::erase_if(bought, [](const std::string& item) { return !item.starts_with("silencer"); });
        EXPECT_EQ(bought, silencers);
        // The mission starts with them fitted.
        EXPECT_EQ(Sniper::Silencevalue, silencers.empty() ? 0 : 1);
        EXPECT_EQ(Weaponscript::Silencevalue, silencers.size() == 2 ? 1 : 0);
    }
}

// A silencer lasts one mission, and the try after a lost one opens the loadout with the popup's line still empty.
TEST(Shopper, BuysTheSilencerAgainForAnotherTryAtALostSilentMission) {
    Driver game;
    settings::set_text("Isnotshown", "true");
    game.until_scene("Menu");
    settings::set_int(Upgradepage::Levelsunlocked, 19);
    settings::set_int(Upgradepage::Earnedcash, 1000);
    enter_level(game, 19, 120, [&] { shop_before_mission(game, false); });
    game.until_shown("Okbtn", 30);
    game.tap("Okbtn");
    game.wait(2);
    game.tap("Dock");  // up in the deck's sentry's sight until he raises the alarm
    game.until_scene("Levelcomplete", 120);
    game.until_touchable("FContinue", 30);
    game.tap("FContinue");
    game.until_scene("Menu", 60);
    std::vector<std::string> bought;
    enter_level(game, 19, 120, [&] { bought = shop_before_mission(game, true); });
    EXPECT_THAT(bought, testing::Contains("silencer of the rifle 1"));
    EXPECT_EQ(Sniper::Silencevalue, 1);
}

TEST(Shopper, TakesUpTheBestGunsOwnedSinceThePageHandsOutTheFirstOnes) {
    Driver game;
    settings::set_text("Isnotshown", "true");
    game.until_scene("Menu");
    settings::set_int(Upgradepage::Earnedcash, 0);
    settings::set_text(Upgradepage::Snippergunsunlocked, "111000");
    settings::set_text(Upgradepage::Assaultgunsunlocked, "110000");
    std::vector<std::string> bought;
    enter_level(game, 1, 120, [&] { bought = shop_before_mission(game, false); });

    EXPECT_THAT(bought, testing::IsEmpty());
    EXPECT_EQ(Upgradepage::Selectedsnipergun, 9);
    EXPECT_EQ(Upgradepage::Selectedassaultgun, 2);
}

TEST(Shopper, BuysTheThirdRifleInThePackThatHoldsIt) {
    Driver game;
    settings::set_text("Isnotshown", "true");
    game.until_scene("Menu");
    settings::set_int(Upgradepage::Earnedcash, 30000);  // the pack, at 27000, and the kit after it
    settings::set_text(Upgradepage::Snippergunsunlocked, "110000");
    settings::set_text(Upgradepage::Assaultgunsunlocked, "111100");
    std::vector<std::string> bought;
    enter_level(game, 1, 120, [&] { bought = shop_before_mission(game, false); });

    ASSERT_THAT(bought, testing::Not(testing::IsEmpty()));
    EXPECT_EQ(bought[0], "rifle 3 (MARKSMAN PACK)");
    EXPECT_EQ(settings::get_text(Upgradepage::Snippergunsunlocked), "111000");
    EXPECT_EQ(Upgradepage::Selectedsnipergun, 9);
    EXPECT_EQ(Upgradepage::Selectedassaultgun, 4);
}

}  // namespace
