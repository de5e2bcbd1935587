/*
 * Plays the game's whole loop through the driver, from missions and a purchase to a mission quit
 * early, then starts the program anew on the same data folder and compares what was kept. The
 * first launch lives in an inner block, so it has ended before the second one opens the folder. A
 * second test sends the program commands it must refuse and checks that the player stays in the
 * menu.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "hardening/rounds.h"
#include "levelmap/counttimer.h"
#include "platform/device/settings.h"
#include "platform/scene/scenes.h"
#include "playtest/autoplayer/autoplayer.h"
#include "playtest/autoplayer/menu_player.h"
#include "playtest/driver.h"
#include "support/programs.h"
#include "support/temporary_folder.h"
#include "upgrades/upgradepage.h"

namespace {

/// What a player keeps between two launches.
const std::vector<std::string> kept_keys{Upgradepage::Earnedcash,          Upgradepage::Levelsunlocked,
                                         Upgradepage::Assaultgunsunlocked, Upgradepage::Snippergunsunlocked,
                                         Upgradepage::Knifesavailable,     Upgradepage::Bombsavailable,
                                         Upgradepage::Medikitavailable,    CountTimer::GameLifes};

// Gives a setting as text, so that numbers and strings can be compared alike. For an absent key
// find gives a null pointer, on which get_if yields null too, so the result is "unset", as it is
// for a value of another type.
std::string stored_value(const std::string& key) {
    const settings::Value* value = settings::find(key);
    if (const auto* whole = std::get_if<int>(value)) return std::to_string(*whole);
    if (const auto* text = std::get_if<std::string>(value)) return *text;
    return "unset";
}

/// Runs the playtest program on a script, and gives its answers, one a line.
std::vector<nlohmann::json> playtest(const std::string& script, const std::string& options) {
    const std::string output = programs::playtest(script, options).output;
    std::vector<nlohmann::json> answers;
    std::istringstream lines(output);
    // Each line must be JSON by itself, since parse throws on anything else, an empty line
    // included.
    for (std::string line; std::getline(lines, line);) answers.push_back(nlohmann::json::parse(line));
    return answers;
}

TEST(Loop, TwoMissionsWithAPurchaseBetweenThemAThirdQuitAndEverythingKeptOverARestart) {
    TemporaryFolder data;
    std::map<std::string, std::string> kept;
    {
        Options options;
        options.data_folder = data.path;
        Driver game(options);
        settings::set_text("Isnotshown", "true");  // the tutorials have been played
        game.until_scene("Menu");

        enter_level(game, 1);
        ASSERT_EQ(play_mission(game), "Levelcomplete");
        back_to_menu(game);
        // The cash is noted before the second level's loadout, where the guided purchase spends
        // part of it.
        const int reward = settings::get_int(Upgradepage::Earnedcash);
        EXPECT_EQ(settings::get_int(Upgradepage::Levelsunlocked), 2);

        // The second level's loadout guides the player to buy the second assault gun with the reward.
        enter_level(game, 2);
        // The second 1 is the gun just bought. This is read before the mission, so its outcome
        // can't affect it.
        EXPECT_EQ(settings::get_text(Upgradepage::Assaultgunsunlocked), "110000");
        EXPECT_LT(settings::get_int(Upgradepage::Earnedcash), reward);
        const std::string outcome = play_mission(game);
        // The second mission may be won or lost, so the next level to enter is read from the
        // settings and not assumed to be 3.
        EXPECT_THAT(outcome, testing::AnyOf("Levelcomplete", "Levelfail"));
        back_to_menu(game);

        // The next mission is left at once by the pause panel's Home; its start has cost a life.
        const int lives = settings::get_int(CountTimer::GameLifes);
        enter_level(game, settings::get_int(Upgradepage::Levelsunlocked));
        game.until_shown("Okbtn");
        game.tap("Okbtn");
        // Each button is waited for until it takes a touch, because a tap on a panel still coming
        // in could be lost.
        game.until_touchable("Pausebutton", 5);
        game.tap("Pausebutton");
        game.until_touchable("Home", 5);
        game.tap("Home");
        game.until_scene("Menu", 20);
        EXPECT_EQ(settings::get_int(CountTimer::GameLifes), lives - 1);
        // Copied inside the block, while the first launch is still there to be asked.
        for (const auto& key : kept_keys) kept[key] = stored_value(key);
    }

    // A new launch on the same data folder.
    std::string script = "until scene Menu\\n";
    for (const auto& key : kept_keys) script += "get " + key + "\\n";
    const auto answers = playtest(script, "--data " + data.path);
    // The until line gives an answer as well, so there is one more answer than there are keys, and
    // the answer for a key stands at its index + 1.
    ASSERT_EQ(answers.size(), kept_keys.size() + 1);
    for (std::size_t index = 0; index < kept_keys.size(); ++index) {
        const auto& value = answers[index + 1]["value"];
        // dump would put quotes around a string, so strings are taken as they are and only other
        // values are dumped, an 8 as "8".
        EXPECT_EQ(value.is_string() ? value.get<std::string>() : value.dump(), kept[kept_keys[index]])
            << kept_keys[index];
    }
}

}  // namespace

namespace {

TEST(Loop, EnterRefusesALockedLevelAndAStartWithNoLifeLeft) {
    struct Case {
        const char* before;
        const char* command;
        const char* error;
    };
    // The middle case needs its lives set to 0 before the menu loads, so each case carries
    // commands that run ahead of the until line.
    for (const auto& [before, command, error] :
         {Case{"", "enter 3", "level 3 is locked"}, Case{"set GameLifes 0\\n", "enter 1", "no life is left"},
          Case{"", "enter 102", "no level 102"}}) {
        const auto answers =
            playtest(fmt::format(R"(set Isnotshown "true"\n{}until scene Menu\n{}\nstate\n)", before, command), "");
        ASSERT_GE(answers.size(), 3u) << command;
        // The closing state command gives the last answer, so the refused command's answer is the
        // one before it. The size check above keeps this index in range.
        const auto& answer = answers[answers.size() - 2];
        EXPECT_FALSE(answer["ok"]) << command;
        EXPECT_THAT(answer.value("error", ""), testing::HasSubstr(error)) << command;
        // A refusal must leave the game where it was, with no scene load begun.
        EXPECT_EQ(answers.back()["scene"], "Menu") << command;
    }
}

}  // namespace
