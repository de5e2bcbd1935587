/*
 * Opens the result scene after real missions and after outcomes written straight into its static
 * inputs, and checks the pay, scores, unlocked levels, fail count and pictures. A win first shows
 * an overlay; only leaving it brings the page on which the money is paid. A loss goes to its own
 * page, which may offer a skip of the level for cash. Settings and statics carry over from one
 * opening to the next within a test, so the order of the openings matters.
 */
#include <gmock/gmock.h>

#include "flow/pausescreen.h"
#include "levelmap/levelselection.h"
#include "platform/audio/sound_source.h"
#include "platform/device/ads.h"
#include "platform/device/settings.h"
#include "platform/render/sprite.h"
#include "platform/render/text.h"
#include "platform/scene/scenes.h"
#include "playtest/autoplayer/autoplayer.h"
#include "playtest/shortcut.h"
#include "results/checklevelstatus.h"
#include "support/support.h"
#include "upgrades/upgradepage.h"

namespace {

using testing::ElementsAre;

constexpr int starting_cash = 100;
/// What the first level pays: its reward and its bonus.
constexpr int first_level_pay = 6500 + 250;
constexpr int first_level_skip = 5200;

int cash() { return settings::get_int(Upgradepage::Earnedcash); }
int lives() { return settings::get_int("GameLifes"); }
Checklevelstatus& status() { return *Checklevelstatus::Obj; }

/// Opens the result scene as a mission would leave it.
void open_result(Driver& game, const char* outcome, int level, int seconds_left = 30) {
    // The statics are set before the scene opens, as it reads them when it starts. The outcome
    // selects the page: a loss also opens the scene named Levelcomplete, with Showgroup at
    // Levelfail.
    Checklevelstatus::Showgroup = outcome;
    Checklevelstatus::remainingDuration = seconds_left;
    Checklevelstatus::Noofkilled = 6;
    Checklevelstatus::Noofheadshots = 2;
    Levelselection::Selectedlevel = level;
    Levelselection::Selectedthemenumber = 1;
    game.open("Levelcomplete");
}

/// Leaves the overlay as the player would, once its button is in.
void open_complete_page(Driver& game) {
    game.until_touchable("Levelcontinue", 5);
    game.tap("Levelcontinue");
    // Long enough for the page to come in and the pay to be booked; callers read the cash right
    // after this.
    game.wait(3.5f);
}

std::string text_of(const Ref<Text>& label) { return label->text; }

TEST(ResultScene, AWonMissionPaysOnceOnlyAfterTheOverlayAndOpensTheMap) {
    Driver game;
    settings::set_int("GameLifes", 5);
    open_level(game, 1);
    ASSERT_EQ(play_mission(game), "Levelcomplete");
    game.until_touchable("Levelcontinue", 5);
    // Nothing is paid while the overlay is up, even though the mission is already won.
    EXPECT_EQ(cash(), starting_cash);

    // A tap where the complete page's button lies lands on the overlay.
    Object& page_button = game.object("Continue");
    EXPECT_FALSE(sight::touch_place_of(page_button));
    game.tap_at(sight::place_of(page_button).value());
    game.wait(2);
    EXPECT_EQ(scenes::current(), "Levelcomplete");
    EXPECT_TRUE(status().Isvictoryshow);
    EXPECT_EQ(cash(), starting_cash);

    Object& button = game.object("Levelcontinue");
    game.tap(button);
    // A second tap on the same spot, by place because the button may no longer take touches. A
    // double payment would show in the cash as more than 6850.
    game.tap_at(sight::place_of(button).value());
    game.wait(3.5f);
    EXPECT_EQ(cash(), starting_cash + first_level_pay);
    EXPECT_EQ(game.object("Cashtext").get<Text>()->text, std::to_string(starting_cash + first_level_pay));
    EXPECT_EQ(settings::get_int(Upgradepage::Levelsunlocked), 2);
    EXPECT_EQ(settings::get_int(Upgradepage::Failcount), 0);
    EXPECT_EQ(lives(), 6);
    // Each second left is worth 100 on top of a fixed 100, so 30 seconds give 3100. Level 1 is
    // kept at index 0.
    const int score = Checklevelstatus::remainingDuration * 100 + 100;
    EXPECT_EQ(settings::get_ints(Upgradepage::ScoresArray, 0, 101)[0], score);
    // On the page of a win this label holds the score. The label of the same name on the page of a
    // loss holds a percentage.
    EXPECT_EQ(text_of(status().Assignaccuracytext), std::to_string(score));
    EXPECT_EQ(text_of(status().Assignkilledtext), std::to_string(Checklevelstatus::Noofkilled));

    // The menu reads what the result scene leaves for it, and opens the level map.
    game.tap("Continue");
    game.until_scene("Loading", 1.5f);
    EXPECT_TRUE(Upgradepage::Isfromlevel);
    EXPECT_EQ(Checklevelstatus::Showgroup, "Levelcomplete");
    game.until_scene("Menu", 5);
    // Still the same amount after the menu has loaded, so the pay is not booked again on the way.
    EXPECT_EQ(cash(), starting_cash + first_level_pay);
}

TEST(ResultScene, ALostMissionShowsItsStatisticsAndSellsASkipOfTheLevel) {
    Driver game;
    settings::set_int("GameLifes", 5);
    open_level(game, 1);
    game.until_shown("Okbtn");
    game.tap("Okbtn");
    game.wait(2);
    // He leaves his cover and never fires, so the mission is lost by waiting, for up to 200
    // seconds.
    game.tap("Dock");
    game.until_scene("Levelcomplete", 200);
    game.until_touchable("Skip", 5);

    EXPECT_EQ(text_of(status().FAssignkilledtext), std::to_string(Checklevelstatus::Noofkilled));
    EXPECT_EQ(text_of(status().FAssignheadshottext), std::to_string(Checklevelstatus::Noofheadshots));
    // The pattern accepts 55% to 69%, so the exact figure is left open.
    EXPECT_THAT(text_of(status().FAssignaccuracytext), testing::MatchesRegex("(5[5-9]|6[0-9])%"));
    EXPECT_EQ(text_of(status().Assignamounttoskip), std::to_string(first_level_skip) + " to skip this mission.");
    EXPECT_EQ(settings::get_int(Upgradepage::Failcount), 1);

    // One short of the price: the tap must neither take money nor unlock the level. With the exact
    // price it goes through and leaves 0.
    settings::set_int(Upgradepage::Earnedcash, first_level_skip - 1);
    game.tap("Skip");
    game.wait(0.5f);
    EXPECT_EQ(cash(), first_level_skip - 1);
    EXPECT_EQ(settings::get_int(Upgradepage::Levelsunlocked), 1);

    settings::set_int(Upgradepage::Earnedcash, first_level_skip);
    game.tap("Skip");
    game.wait(0.5f);
    EXPECT_EQ(cash(), 0);
    EXPECT_EQ(game.object("Cashtext").get<Text>()->text, "0");
    EXPECT_EQ(settings::get_int(Upgradepage::Levelsunlocked), 2);
    EXPECT_FALSE(sight::touch_place_of(game.object("Skip")));  // paid once

    // A skip leaves the loss a loss, so the menu opens the loadout.
    game.tap("FContinue");
    game.until_scene("Loading", 1.5f);
    EXPECT_TRUE(Upgradepage::Isfromlevel);
    EXPECT_EQ(Checklevelstatus::Showgroup, "Levelfail");
    game.until_scene("Menu", 5);
    EXPECT_EQ(lives(), 5);
    // Buying the skip unlocks the next level but does not clear the fail count or enter a score.
    EXPECT_EQ(settings::get_int(Upgradepage::Failcount), 1);
    EXPECT_THAT(settings::get_ints(Upgradepage::ScoresArray, 0, 101), testing::Each(0));
}

TEST(ResultScene, TheBackKeyLeavesTheOverlayForThePaidPageAndThenLeavesWithoutAnAdvert) {
    Driver game;
    open_result(game, "Levelcomplete", 1);
    game.wait(1);
    game.key("back");
    game.wait(3.5f);
    EXPECT_FALSE(status().Isvictoryshow);
    EXPECT_EQ(cash(), starting_cash + first_level_pay);

    // Counted before the key, because the missions' own pages may already have asked for adverts;
    // only the difference matters.
    const int adverts = ads::requests(ads::Kind::interstitial) + ads::requests(ads::Kind::video);
    game.key("back");
    // The scene must still be there after 0.9 seconds and gone within the next 0.3, so the key
    // leaves after about a second.
    game.wait(0.9f);
    EXPECT_EQ(scenes::current(), "Levelcomplete");
    game.until_scene("Loading", 0.3f);
    EXPECT_EQ(ads::requests(ads::Kind::interstitial) + ads::requests(ads::Kind::video), adverts);
    EXPECT_EQ(cash(), starting_cash + first_level_pay);
}

TEST(ResultScene, QuitLeadsToTheMenuIntro) {
    Driver game;
    open_result(game, "Levelfail", 1);
    game.until_touchable("Quit", 5);
    game.tap("Quit");
    game.until_scene("Loading", 1.5f);
    // This flag sets Quit apart from the continue buttons, which leave it true.
    EXPECT_FALSE(Upgradepage::Isfromlevel);
    game.until_scene("Menu", 5);
}

TEST(ResultScene, TheRewardIsRoundedUpAndTheTimeBonusIsNeverPaid) {
    Driver game;
    for (const auto& [bonus, paid] : {std::pair{12.5f, 163}, {12.0f, 162}}) {
        settings::set_int(Upgradepage::Earnedcash, 0);
        open_result(game, "Levelcomplete", 3);
        // Opening the scene replaces the status object, so the amounts are written after it, and
        // before the overlay is left, as the pay is worked out only then. Level 3 uses index 2.
        // 150 and 12.5 make 162.5, paid as 163; the 1000 is shown but not added.
        status().Rewardalloted[2] = 150;
        status().Bonusalloted[2] = bonus;
        status().Timebonusalloted[2] = 1000;
        open_complete_page(game);
        EXPECT_EQ(cash(), paid) << bonus;
        EXPECT_EQ(text_of(status().Assigntimebonustext), "1000");
        EXPECT_EQ(text_of(status().Assignbonustext), bonus == 12 ? "12" : "12.5");
    }
}

TEST(ResultScene, TheTimeLeftIsScoredAndShownInMinutesAndSeconds) {
    Driver game;
    struct Case {
        int seconds;
        const char *score, *clock;
    };
    // 75 seconds score 75 * 100 + 100 = 7600 and read as 1 minute and 15 seconds. Seconds below
    // ten get no leading zero.
    for (const Case& each : {Case{0, "100", "0 : 0"}, Case{75, "7600", "1 : 15"}, Case{5, "600", "0 : 5"}}) {
        open_result(game, "Levelcomplete", 2, each.seconds);
        open_complete_page(game);
        EXPECT_EQ(text_of(status().Assignaccuracytext), each.score);
        EXPECT_EQ(text_of(status().Assigndurationtext), each.clock);

        open_result(game, "Levelfail", 2, each.seconds);
        // A loss has no overlay to leave, so its page can be read at once.
        EXPECT_EQ(text_of(status().FAssigndurationtext), each.clock);
    }
}

TEST(ResultScene, TheBestScoreOfEachLevelIsKeptInAFullArray) {
    Driver game;
    open_result(game, "Levelcomplete", 4, 10);
    open_complete_page(game);
    std::vector<int> expected(101, 0);
    expected[3] = 1100;
    EXPECT_EQ(settings::get_ints(Upgradepage::ScoresArray, 0, 101), expected);

    // 5 seconds would score 600, which must not replace the 1100 at index 3.
    open_result(game, "Levelcomplete", 4, 5);  // a lower score
    open_complete_page(game);
    EXPECT_EQ(settings::get_ints(Upgradepage::ScoresArray, 0, 101), expected);

    // An array that comes back short keeps what it has.
    settings::set_ints(Upgradepage::ScoresArray, {700, 800});
    open_result(game, "Levelcomplete", 5, 1);
    open_complete_page(game);
    const std::vector<int> padded = settings::get_ints(Upgradepage::ScoresArray, 0, 101);
    ASSERT_EQ(padded.size(), 101u);
    // Level 5 with one second left scores 200 at index 4. The two old values stay, and the gap is
    // filled with zeros.
    EXPECT_THAT(std::vector(padded.begin(), padded.begin() + 6), ElementsAre(700, 800, 0, 0, 200, 0));

    // A damaged one reads as empty, and is written anew.
    settings::set_text(Upgradepage::ScoresArray, "AAA=");
    open_result(game, "Levelcomplete", 1, 1);
    open_complete_page(game);
    // Exactly one error is expected, so a second report of the same damage would fail the test.
    EXPECT_THAT(take_errors(), ElementsAre(testing::HasSubstr("Corrupt preference file for ScoresArray")));
    expected.assign(101, 0);
    expected[0] = 200;
    EXPECT_EQ(settings::get_ints(Upgradepage::ScoresArray, 0, 101), expected);
}

TEST(ResultScene, OnlyAWinOfTheHighestLevelUnlocksAndOnlyItsLossOffersASkip) {
    Driver game;
    settings::set_int(Upgradepage::Levelsunlocked, 7);
    open_result(game, "Levelcomplete", 6);
    open_complete_page(game);
    EXPECT_EQ(settings::get_int(Upgradepage::Levelsunlocked), 7);
    EXPECT_EQ(settings::get_int(Upgradepage::Failcount), 0);

    open_result(game, "Levelfail", 6);
    game.wait(3);
    EXPECT_FALSE(game.object("Skip").active());
    open_result(game, "Levelfail", 7);
    game.wait(3);
    EXPECT_TRUE(game.object("Skip").active());
    // Both losses count, although they are on different levels; the win before them had set the
    // count to 0.
    EXPECT_EQ(settings::get_int(Upgradepage::Failcount), 2);

    open_result(game, "Levelcomplete", 7);
    open_complete_page(game);
    EXPECT_EQ(settings::get_int(Upgradepage::Levelsunlocked), 8);
}

TEST(ResultScene, ALevelOutsideTheTablesPaysNothingAndOffersNoSkip) {
    Driver game;
    // Level 0 would give index -1 and level 102 index 101, just outside the 101 entries at either
    // end.
    for (const int level : {0, 102}) {
        settings::set_int(Upgradepage::Earnedcash, 5000);
        open_result(game, "Levelcomplete", level);
        open_complete_page(game);
        EXPECT_EQ(cash(), 5000) << level;
        EXPECT_EQ(text_of(status().Assignrewardtext), "0");
        EXPECT_EQ(settings::get_ints(Upgradepage::ScoresArray, 0, 101), std::vector<int>(101, 0));

        // Makes the level the highest one unlocked, so that only its lack of a table entry can
        // keep the skip away.
        settings::set_int(Upgradepage::Levelsunlocked, level);
        open_result(game, "Levelfail", level);
        game.wait(3);
        EXPECT_FALSE(game.object("Skip").active()) << level;
        EXPECT_EQ(cash(), 5000);
    }
}

TEST(ResultScene, EachLevelShowsTheStampAndPictureOfItsMission) {
    Driver game({.developer_keys = true});
    struct Case {
        int level, slot, stamp;
    };
    // There are 25 pictures in turn, so the slot is (level - 1) % 25: level 36 gives 10, and level
    // 101 starts again at 0. Levels that share a slot share the stamp too.
    const Case cases[] = {{25, 24, 0}, {50, 24, 0}, {100, 24, 0}, {5, 4, 1},   {30, 4, 1},  {11, 10, 3},
                          {36, 10, 3}, {16, 15, 2}, {41, 15, 2},  {24, 23, 1}, {101, 0, 0}, {26, 0, 0}};
    for (const Case& each : cases) {
        open_result(game, "Levelcomplete", each.level);
        EXPECT_EQ(status().Character->picture, status().Levelobjectiveimg[each.slot]) << each.level;
        EXPECT_EQ(status().Eliminatedimg->picture, status().Eliminateimgsgrp[each.stamp]) << each.level;
        open_result(game, "Levelfail", each.level);
        EXPECT_EQ(status().FCharacter->picture, status().Levelobjectiveimg[each.slot]) << each.level;
    }

    // The developers' keys step through the levels, and stop at the first and the last.
    open_result(game, "Levelcomplete", 1);
    game.key("Down");
    EXPECT_EQ(Levelselection::Selectedlevel, 1);
    for (int step = 0; step < 4; ++step) game.key("Up");
    EXPECT_EQ(Levelselection::Selectedlevel, 5);
    // Stepping with the keys must also refresh the page: level 5 has stamp 1, as in the table
    // above.
    EXPECT_EQ(status().Eliminatedimg->picture, status().Eliminateimgsgrp[1]);
    open_result(game, "Levelcomplete", 101);
    game.key("Up");
    EXPECT_EQ(Levelselection::Selectedlevel, 101);
}

TEST(ResultScene, WithSoundOffTheFanfareStaysSilent) {
    Driver game;
    open_result(game, "Levelfail", 1);
    // Set in one scene and checked in the next, so the mute has to reach sources that do not exist
    // yet.
    Pausescreen::set_mute(true);
    open_result(game, "Levelcomplete", 1);
    game.wait(0.1f);
    EXPECT_FALSE(game.object("Victoryset").get<SoundSource>()->is_playing());
    for (const Ref<SoundSource>& source : scenes::all<SoundSource>()) EXPECT_TRUE(source->mute);
}

}  // namespace
