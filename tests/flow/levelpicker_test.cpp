/*
 * Plays the level picker and the movie scene through taps and waits, then checks text shuffling
 * and target scores directly. In the picker, the name of a tapped object decides what is stored in
 * static fields, and the loading scene then opens the level named there. Those fields have to
 * outlive the scene changes.
 */
#include <gmock/gmock.h>

#include "content/ui/widgets.h"
#include "flow/balldestroy.h"
#include "flow/loading.h"
#include "flow/tessikvrutils.h"
#include "platform/device/settings.h"
#include "platform/scene/scenes.h"
#include "player/weaponmanager.h"
#include "playtest/driver.h"
#include "support/support.h"

namespace {

TEST(LevelPicker, SniperThenALevelThenGoOpensItThroughTheLoadingScene) {
    Driver game({.scene = "Picker"});
    game.until_scene("Picker");
    game.tap("Sniper");
    game.tap("Level1");
    EXPECT_EQ(Weaponmanager::Snipersilent, 1);
    EXPECT_EQ(Weaponmanager::Assaultsilent, 0);
    EXPECT_EQ(game.object("Level1").get<Text>()->color, rgb(0x00ff00));
    game.tap("Go");
    game.until_scene("Loading", 1);
    game.until_scene("LEVEL1", 5);
    // Checked again because the choice has to survive two scene changes to reach the level.
    EXPECT_EQ(Weaponmanager::Snipersilent, 1);
}

TEST(LevelPicker, KeepsEverythingAfterTheWordLevelAsTheSceneNumber) {
    Driver game({.scene = "Picker"});
    game.until_scene("Picker");
    for (const char* name : {"Level3", "Level12"}) {
        // The buttons are made here, so the name alone decides the result. Skipping the five
        // letters of "Level" turns "Level12" into "LEVEL12"; a reader of just the last character
        // would give "LEVEL2".
        Object& button = game.object("Go").parent()->add_child(name, {0, -4.2f, -0.5f});
        ui::make_touchable(button, {2, 0.6f});
        game.tap(button);
        EXPECT_EQ(Loading::Levelname, std::string("LEVEL") + (name + 5));
        // The next button takes the same place, so this one must be gone before the next tap.
        button.remove();
        game.wait(0.1f);
    }
}

TEST(LevelPicker, TheMovieSceneFindsItsMovieAndGoesOn) {
    Driver game({.scene = "Movie"});
    game.until_scene("Movie");
    game.wait(0.5f);
    EXPECT_EQ(log_lines_with("Movie.mp4"), 0);  // a missing or damaged movie warns with its name
}

TEST(MinorBehaviours, ShuffledTextsAreTheSameTextsAndTheInputStays) {
    EXPECT_TRUE(TessikVRUtils::RandomizeStrings({}).empty());
    EXPECT_THAT(TessikVRUtils::RandomizeStrings({"one"}), testing::ElementsAre("one"));
    const std::vector<std::string> texts{"a", "b", "c", "d", "e", "f", "g", "h"};
    // A fair shuffle can return the input order, for eight texts once in 40320 times, so one
    // changed order in five tries is enough.
    bool moved = false;
    for (int i = 0; i < 5; ++i) {
        const std::vector<std::string> shuffled = TessikVRUtils::RandomizeStrings(texts);
        EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(texts));
        moved |= shuffled != texts;
    }
    EXPECT_TRUE(moved);
    EXPECT_THAT(texts, testing::ElementsAre("a", "b", "c", "d", "e", "f", "g", "h"));
}

TEST(MinorBehaviours, ATargetInLevelTwoIsWorthTwiceAsMuch) {
    Object& holder = scenes::create("Targets");
    auto& second = holder.add<ballDestroy>();
    second.level = 2;
    auto& other = holder.add<ballDestroy>();
    other.level = 5;
    run_frames(1);
    second.ScoreOnDestroy();
    other.ScoreOnDestroy();
    // The level 2 target brings 20 and the other 10; the sum is both kept in the static score and
    // stored.
    EXPECT_EQ(ScoreManager::score, 30);
    EXPECT_EQ(settings::get_int("Score"), 30);
}

}  // namespace
