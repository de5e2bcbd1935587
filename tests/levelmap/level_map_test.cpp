/*
 * Plays the level map through the driver, mostly by taps, drags and the back key, and checks the
 * map's state, the page that follows and what can be seen or touched. The fixture gets past the
 * menu's intro with a chosen highest level, and most tests then bring the map in and wait until it
 * takes input. Left alone, the map opens a briefing by itself a few seconds later, so tests that
 * scroll or leave time to pass cancel that pending step first. The last tests check text fitting,
 * line breaks and the arithmetic of level cycles without playing.
 */
#include <fmt/core.h>

#include "levelmap/energuypage.h"
#include "levelmap/levelselection.h"
#include "menu/menupage.h"
#include "platform/device/settings.h"
#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "platform/render/sprite.h"
#include "platform/render/text.h"
#include "platform/scene/scenes.h"
#include "playtest/driver.h"
#include "support/support.h"
#include "upgrades/upgradepage.h"

namespace {

/// The menu scene after its intro, with the highest unlocked level given.
class LevelMap : public testing::Test {
protected:
    Driver game;

    // Both settings are written before the driver runs to the menu scene, so the menu loads with
    // them. The seven seconds let the intro play out.
    explicit LevelMap(int unlocked = 12) {
        settings::set_text("Isnotshown", "true");
        settings::set_int("UnlockedL", unlocked);
        game.until_scene("Menu");
        game.wait(7);
    }

    static Levelselection& map() { return *Levelselection::Mee; }
    /// Brings the map in and waits until it takes input.
    void show_map() {
        // The menu is sent away before the map comes in, as both share the scene. At 1.1 s the map
        // takes taps, while at 0.5 s it still ignores them.
        Menupage::Mee->Menudown();
        map().Showlevelpage();
        game.wait(1.1f);
    }
    /// Where an object is on screen, as a fraction.
    Vec2 place_of(std::string_view name) { return *sight::place_of(game.object(name)); }
    // Zero is the left end of the map, and the value falls below zero as higher levels come into
    // view.
    float scroll() const { return map().Levelset->position().x; }
};

TEST_F(LevelMap, LocksTheLevelsAboveTheHighestUnlocked) {
    show_map();
    // Levels 12 and 13 sit on either side of the highest unlocked one, so a limit that is off by
    // one shows here.
    for (const auto& [level, open] : {std::pair{1, true}, {12, true}, {13, false}, {101, false}}) {
        const auto icon = map().Levels->child(fmt::format("Level{}", level));
        EXPECT_EQ(icon->get<Sprite>()->picture, open ? map().Unlocked : map().Locked) << level;
    }
}

TEST_F(LevelMap, OpensTheHighestLevelsBriefingByItself) {
    show_map();
    EXPECT_FALSE(map().Isopened);
    // With the 1.1 s of show_map this is about 4 s after the map was called in, late enough for
    // the pending Shownowpopup to have run.
    game.wait(3);
    EXPECT_TRUE(map().Isopened);
    EXPECT_EQ(Levelselection::Selectedlevel, 12);
    EXPECT_EQ(Levelselection::Selectedthemenumber, 3);
    EXPECT_TRUE(sight::is_shown("Play"));
    // The reward reads as the main menu's cash does: a dollar sign and plain digits.
    EXPECT_EQ(map().Cashtext->text, "$4750");
}

TEST_F(LevelMap, ATapOnALockedLevelOpensNothingAndOnAnOpenOneItsBriefing) {
    show_map();
    game.tap("Level13");
    game.wait(0.5f);
    EXPECT_FALSE(map().Isopened);
    // A tap on a locked icon must not use up the automatic briefing, which stays pending until a
    // briefing is really opened.
    EXPECT_TRUE(map().is_pending(&Levelselection::Shownowpopup));

    game.tap("Level11");
    game.wait(0.5f);
    EXPECT_TRUE(map().Isopened);
    EXPECT_EQ(Levelselection::Selectedlevel, 11);
    EXPECT_EQ(Levelselection::Selectedthemenumber, 2);
    // Opening by hand cancels the automatic opening. Were it still pending, it could later replace
    // level 11 with the highest level.
    EXPECT_FALSE(map().is_pending(&Levelselection::Shownowpopup));
    EXPECT_EQ(map().Killtarget->text, "Stop the vans");

    // A tap on the backdrop closes it; the next tap on an icon opens again.
    game.tap("Bg");
    game.wait(1);
    EXPECT_FALSE(map().Isopened);
    // Neither half of the pulsing pair may stay scheduled after the close, or the selection rings
    // would become visible again with no briefing open.
    EXPECT_FALSE(map().is_pending(&Levelselection::Scalein) || map().is_pending(&Levelselection::Scaleout));
    for (const char* ring : {"Levelselected1", "Levelselected2"}) EXPECT_EQ(sight::alpha_of(game.object(ring)), 0);
    game.tap("Level10");
    game.wait(0.5f);
    EXPECT_EQ(Levelselection::Selectedlevel, 10);
}

TEST_F(LevelMap, ABriefingOpenedAgainAsItClosesIsSeenWithItsPlayButton) {
    show_map();
    game.tap("Level11");
    game.wait(0.5f);
    game.tap("Bg");
    game.wait(0.6f);
    // A timed close, as the back key's repeating one, slides and fades the briefing out only after a moment: that
    // may not carry off the briefing opened in between.
    map().Levelselpopdown();
    game.wait(0.1f);
    game.tap("Level10");
    game.wait(1);
    EXPECT_TRUE(map().Isopened);
    EXPECT_EQ(Levelselection::Selectedlevel, 10);
    // Being drawn is not enough: the button must also have a place where a touch reaches it, which
    // a late step of the old close could take away.
    EXPECT_TRUE(sight::is_shown("Play") && sight::touch_place_of(game.object("Play")));
}

TEST_F(LevelMap, DragsTwiceTheFingersWayWithinItsRange) {
    show_map();
    map().cancel(&Levelselection::Shownowpopup);  // an open briefing holds the map still
    const float start = scroll();
    const Camera& camera = *map().object().get<Camera>();
    // camera.size is half the view's height, so twice the size times the aspect is the full width
    // in world units.
    const float screen_width = 2 * camera.size * camera.aspect();
    game.drag({0.6f, 0.5f}, {0.5f, 0.5f}, 0.3f);
    game.wait(1.5f);
    // The finger moves left by 0.1 of the screen and the map by twice that, so the scroll drops by
    // 0.2 screen widths.
    EXPECT_NEAR(scroll(), start - 2 * 0.1f * screen_width, 0.05f);

    // This drag asks for 2 * 0.9 = 1.8 screen widths to the right, more than the map has left on
    // that side, so it must stop at 0.
    game.drag({0.05f, 0.5f}, {0.95f, 0.5f}, 0.3f);
    game.wait(1.5f);
    EXPECT_NEAR(scroll(), 0, 0.1f);
}

TEST_F(LevelMap, IgnoresTouchesWhileComingIn) {
    map().Showlevelpage();
    game.wait(0.5f);
    // The icon's place is looked up at this moment, halfway through the slide, so the tap does
    // land on the icon and it is the map that turns it down.
    game.tap_at(place_of("Level11"));
    game.wait(0.5f);
    EXPECT_NE(Levelselection::Selectedlevel, 11);
}

TEST_F(LevelMap, TheBackKeyClosesTheBriefingFirstThenLeavesForTheMainMenu) {
    show_map();
    game.tap("Level11");
    game.wait(0.5f);
    game.key("back");
    game.wait(0.5f);
    EXPECT_FALSE(map().Isopened);
    // The first press is spent on the briefing alone. The page name changes only with the second.
    EXPECT_EQ(map().Presenscene, "Levelselection");

    game.key("back");
    game.wait(3.5f);
    EXPECT_EQ(map().Presenscene, "Notlevelselection");
    // Leaving by the back key records "Menu", while leaving by a briefing's button records
    // "Levelselection".
    EXPECT_EQ(Menupage::Previousscene, "Menu");
    EXPECT_FALSE(map().Cloudsimg->active());
    EXPECT_TRUE(sight::is_shown("Contract"));
    // The automatic briefing was cancelled with the page.
    game.wait(3);
    EXPECT_FALSE(map().Isopened);
}

TEST_F(LevelMap, TheBackButtonLeavesForTheMainMenu) {
    show_map();
    game.tap("Backbtn");
    game.wait(3.5f);
    EXPECT_EQ(map().Presenscene, "Notlevelselection");
    EXPECT_TRUE(sight::is_shown("Contract"));
    // These steps keep the map's decorations moving while it is in. One left pending would go on
    // moving objects of a page that has gone.
    for (auto step : {&Levelselection::Moveline, &Levelselection::MovelineVertical, &Levelselection::Movebar,
                      &Levelselection::Movehelicopter1, &Levelselection::Movehelicopter2})
        EXPECT_FALSE(map().is_pending(step));
}

TEST_F(LevelMap, ALevelTappedAsTheMapLeavesOpensNoBriefingAndTheMapDragsWhenItComesBack) {
    show_map();
    map().cancel(&Levelselection::Shownowpopup);
    game.tap("Backbtn");
    // Only 0.3 s into the departure the icon is still there to be tapped, and a briefing opened
    // now would lie over the main menu.
    game.wait(0.3f);
    game.tap("Level11");
    game.wait(3.5f);
    EXPECT_TRUE(sight::is_shown("Contract"));

    game.tap("Contract");
    game.wait(2.5f);
    // The map's return schedules the automatic briefing again, and an open briefing would block
    // the drag below.
    map().cancel(&Levelselection::Shownowpopup);
    EXPECT_FALSE(map().Isopened);
    const float start = scroll();
    game.drag({0.6f, 0.5f}, {0.5f, 0.5f}, 0.3f);
    game.wait(1.5f);
    // Only a loose bound: the point is that the map drags again at all, and the exact distance has
    // a test of its own.
    EXPECT_LT(scroll(), start - 1);
}

// One row for each briefing button that leads to the upgrade page. The button's name is also used
// as the test's name.
struct HandOver {
    const char* button;
    const char* section;  ///< the upgrade page's open gun family
};

class LevelMapHandOver : public LevelMap, public testing::WithParamInterface<HandOver> {};

TEST_P(LevelMapHandOver, TheBriefingsButtonsBringInTheUpgradePage) {
    show_map();
    game.tap("Level11");
    game.wait(0.6f);
    game.tap(GetParam().button);
    game.wait(2);
    EXPECT_EQ(map().Presenscene, "Notlevelselection");
    EXPECT_FALSE(map().Isopened);
    EXPECT_EQ(Menupage::Previousscene, "Levelselection");
    EXPECT_EQ(Upgradepage::Mee->Presentscene, "Upgradepage");
    // "Not" means that no gun family is open, which is what Play leads to. The two upgrade buttons
    // each open their own family.
    EXPECT_EQ(Upgradepage::Mee->Guntype, GetParam().section);
    EXPECT_EQ(Upgradepage::Mee->Levelnumtext->text, "11");
    EXPECT_EQ(Levelselection::Selectedlevel, 11);
}

// GoogleTest needs these generated names to be unique and made of letters, digits or underscores,
// which a new button's name must respect too.
INSTANTIATE_TEST_SUITE_P(, LevelMapHandOver,
                         testing::Values(HandOver{"Play", "Not"}, HandOver{"Upgradesniper", "Sniper"},
                                         HandOver{"Upgradeassault", "Assault"}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(LevelMap, ComesInFromTheMainMenuAndTakesNoneOfItsTouches) {
    // Taken while the main menu is still in, as the button's place can't be looked up once the
    // menu has left.
    const Vec2 armoury = place_of("Inventory");
    game.tap("Contract");
    game.wait(2.5f);
    EXPECT_EQ(map().Presenscene, "Levelselection");
    EXPECT_TRUE(map().Isshowing);
    map().cancel(&Levelselection::Shownowpopup);

    // Where the main menu's buttons were, the map lies now.
    game.tap_at(armoury);
    game.wait(2);
    EXPECT_EQ(map().Presenscene, "Levelselection");
    // If the menu's button still took touches from where it used to be, this tap would have
    // brought in the upgrade page over the map.
    EXPECT_NE(Upgradepage::Mee->Presentscene, "Upgradepage");
}

TEST_F(LevelMap, TheUpgradePageOnItsWayBackToTheMapOpensNoMoreSections) {
    show_map();
    game.tap("Level11");
    game.wait(0.6f);
    game.tap("Play");
    game.wait(2);
    const Vec2 rifles = place_of("Sniperupgrade");  // in the loadout's summary
    // The key is pressed only once the loading overlay has gone, so that the test is about the
    // page's departure and not about the overlay.
    game.until([] { return !Menupage::Mee->Isloading; }, 5, "the loading overlay to go");
    game.key("back");
    game.wait(0.1f);
    // The place was noted while the page stood still, and the tap comes 0.1 s into its departure,
    // when a section could still be opened by mistake.
    game.tap_at(rifles);
    game.wait(5);
    EXPECT_EQ(map().Presenscene, "Levelselection");
    EXPECT_EQ(Upgradepage::Mee->Guntype, "Not");
    EXPECT_TRUE(sight::touch_place_of(game.object("Level10"))) << "nothing of the upgrade page stays over the map";
}

TEST_F(LevelMap, BackFromTheUpgradePageTheFirstTapOnlyClearsTheLastBriefing) {
    show_map();
    game.tap("Level11");
    game.wait(0.6f);
    game.tap("Play");
    game.wait(2);
    game.tap("Upgradebackbtn");
    game.wait(5);
    EXPECT_EQ(map().Presenscene, "Levelselection");
    EXPECT_FALSE(map().Isopened);  // no briefing opened by itself

    game.tap("Level10");
    game.wait(0.6f);
    // Isopened was false before this tap as well, so the flag doesn't tell that a briefing is left
    // to clear. It takes the second tap on the same icon to open one.
    EXPECT_FALSE(map().Isopened);
    game.tap("Level10");
    game.wait(0.6f);
    EXPECT_TRUE(map().Isopened);
    EXPECT_EQ(Levelselection::Selectedlevel, 10);
}

TEST_F(LevelMap, TheDottedLinesTakeTurnsAndTheBarSlidesWhileTheMapIsIn) {
    const auto y = [](const Ref<Object>& line) { return line->local_position().y; };
    show_map();  // 1.1 s in: the first pair glides down, the second waits at the bottom
    // 1.1 + 3 = 4.1 s after the map was called in, still before the bar sets off.
    game.wait(3);
    EXPECT_LT(y(map().Leveldotlinces), -4);
    EXPECT_FLOAT_EQ(y(map().Leveldot2), -15);
    EXPECT_FLOAT_EQ(map().Levelbarobj->local_position().x, 0);  // the bar sets off at 5 s

    game.wait(5.5f);  // 9.6 s: the first pair is back at the top, the second glides up
    EXPECT_FLOAT_EQ(y(map().Leveldotlinces), 0);
    EXPECT_GT(y(map().Leveldot2), -15);
    EXPECT_LT(map().Levelbarobj->local_position().x, -15);
    // The two steps take turns: at 9.6 s Moveline is the one waiting to run, and at 17.85 s it is
    // MovelineVertical.
    EXPECT_TRUE(map().is_pending(&Levelselection::Moveline));
    EXPECT_FALSE(map().is_pending(&Levelselection::MovelineVertical));

    // 9.6 + 8.25 = 17.85 s, which is 1.35 s into the second cycle, enough for the first pair to
    // have left the top.
    game.wait(8.25f);  // 17.85 s: a whole cycle of 16.5 s has passed and the first pair glides again
    EXPECT_FLOAT_EQ(y(map().Leveldot2), -15);
    EXPECT_LT(y(map().Leveldotlinces), 0);
    EXPECT_TRUE(map().is_pending(&Levelselection::MovelineVertical));
}

TEST_F(LevelMap, TheHelicoptersStartEachCrossingAtTheirOwnHeights) {
    show_map();
    // Calling the steps directly starts a crossing without waiting for the last one to end, and
    // forty calls sample the heights. The two ranges, -9 to -4 and 3 to 8, don't meet, so the
    // helicopters start well apart.
    for (int crossing = 0; crossing < 40; ++crossing) {
        map().Movehelicopter1();
        map().Movehelicopter2();
        const float first = map().Helicopter1->local_position().y, second = map().Helicopter2->local_position().y;
        EXPECT_TRUE(first >= -9 && first <= -4) << first;
        EXPECT_TRUE(second >= 3 && second <= 8) << second;
    }
}

TEST_F(LevelMap, TouchesLeadFromTheMapIntoTheMissionForOneLife) {
    // Lowers the fixture's 12 before the map is brought in, so that level 2 is the highest.
    settings::set_int("UnlockedL", 2);
    game.tap("Contract");
    game.wait(3);
    game.tap("Level2");
    game.wait(0.6f);
    EXPECT_EQ(map().Findtext->text, "Check the decks and the cabin roof. From a sniper's perch.");
    game.tap("Play");
    game.wait(3);
    // Set by hand so that the last check can see the mission's start clear it.
    Levelselection::Isratepopupshowned = true;  // as if the rate popup had been shown before
    game.tap("Startmission");
    game.until_scene("LEVEL1", 20);
    EXPECT_EQ(Levelselection::Selectedlevel, 2);
    // A fresh store holds ten lives and the start costs one.
    EXPECT_EQ(settings::get_int("GameLifes"), 9);
    EXPECT_FALSE(Levelselection::Isratepopupshowned);
}

TEST_F(LevelMap, TheEnergyPopupOverTheMapTakesItsTouchesAndItsBackKey) {
    show_map();
    map().cancel(&Levelselection::Shownowpopup);
    Energuypage::Mee->Energyup();
    game.wait(0.5f);
    // The tap goes to the place where the icon lies under the popup, so a briefing would open if
    // the popup let touches through.
    game.tap_at(place_of("Level11"));
    game.wait(0.5f);
    EXPECT_FALSE(map().Isopened);

    game.key("back");
    // The back key closes the popup on the spot and must not also take the player off the map.
    EXPECT_FALSE(Energuypage::Mee->Isenergyshowing);
    EXPECT_EQ(map().Presenscene, "Levelselection");
}

TEST_F(LevelMap, TheRatePopupsCloseButtonWaitsAndRatingIsStored) {
    show_map();
    map().Ratepopupopen();
    game.wait(1);
    // The close button takes no touch after 1 s and does after the 5 s further on.
    EXPECT_FALSE(sight::touch_place_of(game.object("Rateclose")));
    game.key("back");
    EXPECT_EQ(map().Presenscene, "Levelselection");  // the rate popup holds the map

    game.tap("Ratego");
    EXPECT_EQ(settings::get_text("rated"), "true");
    // Rating is stored at once but leaves the popup open, so closing it remains a step of its own.
    EXPECT_TRUE(map().Israteopen);
    game.wait(5);
    game.tap("Rateclose");
    EXPECT_FALSE(map().Israteopen);
}

// Pairs the highest unlocked level with the scroll expected once the map is in. The level goes to
// the base constructor because it must be stored before the menu loads, and GoogleTest allows
// GetParam there.
class LevelMapScroll : public LevelMap, public testing::WithParamInterface<std::pair<int, float>> {
protected:
    LevelMapScroll() : LevelMap(GetParam().first) {}
};

TEST_P(LevelMapScroll, BringsTheHighestUnlockedLevelIntoView) {
    show_map();
    EXPECT_NEAR(scroll(), GetParam().second, 1e-3f);
    const Vec2 icon = place_of(fmt::format("Level{}", GetParam().first));
    // The scroll alone could be right with the icon off screen, so the icon must also lie at least
    // a twentieth of the width from each side.
    EXPECT_GT(icon.x, 0.05f);
    EXPECT_LT(icon.x, 0.95f);
}

INSTANTIATE_TEST_SUITE_P(, LevelMapScroll,
                         testing::Values(std::pair{1, 0.0f}, std::pair{7, 0.0f}, std::pair{8, -13.2f},
                                         std::pair{101, -166.65f}));

TEST_F(LevelMap, EveryObjectiveEndsAboveTheWellOfTheDetails) {
    const auto world_bounds = [](const Object& object) {
        return object.get<Drawable>()->local_bounds().transformed(object.matrix());
    };
    const float well_top = world_bounds(*map().Textbg).max.y;
    Text& goal = *map().Killtarget;
    for (const std::string& text : map().Assignkilltext) {
        goal.text = text;
        // No frame runs between setting the text and measuring it, so the check relies on
        // local_bounds following the text at once. The lowest edge counts, as an objective of
        // several lines reaches further down.
        EXPECT_GT(world_bounds(goal.object()).min.y, well_top) << text;
    }
}

TEST(LevelMapBriefing, BreaksALongFindTextOnceFromTheFiftiethCharacter) {
    const std::string fifty(50, 'x');
    struct Case {
        std::string text, wrapped;
    };
    // Without a space nothing changes. A space at index 50 becomes a line break, while those at 1,
    // 3 and 5 come too early to count. In the last case the spaces are at 55 and 70, and only the
    // first of them breaks.
    const Case cases[] = {
        {std::string(60, 'x'), std::string(60, 'x')},
        {fifty + " " + std::string(10, 'x'), fifty + "\n" + std::string(10, 'x')},
        {"a b c " + std::string(60, 'x'), "a b c " + std::string(60, 'x')},
        {fifty + "xxxxx yyyyyyyyyyyyyy zzz", fifty + "xxxxx\nyyyyyyyyyyyyyy zzz"},
    };
    for (const Case& one : cases) {
        std::string text = one.text;
        Levelselection::wrap_find_text(text);
        EXPECT_EQ(text, one.wrapped);
    }
}

TEST(LevelMapBriefing, ChoosesTheRowsOfTheCyclesAndRoundsTheTheme) {
    // The row is (level - 1) modulo the cycle's length: level 26 gives 25 % 25 = 0 and 25 % 50 =
    // 25, and level 101 starts both cycles again.
    for (const auto& [level, row25, row50] :
         {std::tuple{1, 0, 0}, {25, 24, 24}, {26, 0, 25}, {50, 24, 49}, {51, 0, 0}, {101, 0, 0}}) {
        EXPECT_EQ(Levelselection::cycle_index(level, 25), row25) << level;
        EXPECT_EQ(Levelselection::cycle_index(level, 50), row50) << level;
    }
    auto& map = scenes::create("Map").add<Levelselection>();
    // Both values are exact ties and go to the even neighbour, 2.5 to 2 and 3.5 to 4. Rounding
    // halves up would give 3 for the first.
    map.Selectedtheme = {2.5f, 3.5f};
    EXPECT_EQ(map.theme_of(1), 2);
    EXPECT_EQ(map.theme_of(2), 4);
}

}  // namespace
