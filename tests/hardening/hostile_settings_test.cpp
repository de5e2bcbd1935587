/*
 * Spoils the stored settings in one way per test, all listed keys at once, and checks that the
 * game still gets to the menu, starts and leaves a mission and logs no error. The list pairs a key
 * with a usual value, and the type of that value tells the damage function which replacement to
 * give.
 */
#include <gmock/gmock.h>

#include <climits>
#include <functional>

#include "hardening/rounds.h"
#include "levelmap/counttimer.h"
#include "menu/match3likepopups.h"
#include "support/support.h"
#include "upgrades/upgradepage.h"

namespace {

using Key = Upgradepage;

/// Every stored key that the game reads, with a value of the type it expects.
const std::vector<std::pair<std::string, settings::Value>> read_keys{
    {Key::Knifesavailable, 2},
    {Key::Bombsavailable, 2},
    {Key::Medikitavailable, 1},
    {Key::Earnedcash, 5000},
    {Key::Snippergunsunlocked, "100000"},
    {Key::Assaultgunsunlocked, "100000"},
    {Key::Snippergunammo, "000000"},
    {Key::Snippergunscope, "000000"},
    {Key::Snippergunsilent, "000000"},
    {Key::Assalutgunammo, "000000"},
    {Key::Assalutgunscope, "000000"},
    {Key::Assalutgunsilent, "000000"},
    {Key::Levelsunlocked, 3},
    {Key::Armorunlocked, "000000"},
    {Key::Equipmentunlocked, "000000"},
    {Key::Meleeunlocked, "00000"},
    {Key::Totalkills, 0},
    {Key::Totalheadshots, 0},
    {Key::Totalsilentkills, 0},
    {Key::Totalbombkills, 0},
    {Key::Totalmeleeunlocked, 0},
    {Key::Failcount, 0},
    {Key::Upgradevisitcount, 0},
    {Key::Issoundmute, 1},
    {Key::Isshare, "false"},
    {Key::ScoresArray, "AWQAAACwHQAA"},
    {CountTimer::GameLifes, 10},
    {CountTimer::CounterTimeKey, "2030-01-31T11:00:00"},
    {CountTimer::GivenLives, "2030-01-31T11:00:00"},
    {"Limit", 24.0f},
    {"QuimbleCurrentVersion", 2.1f},
    {Match3LikePopups::NotifKey, 1},
    {"PlayingForFirstTime", 1},
    {"newuser", "false"},
    {"gameOpenCount", 3},
    {"fbloginandinvite", 3},
    {"sentref", "no"},
    {"isFirstTime", 1},
};

/// One kind of damage, done to a key given its usual value. Null removes the key.
using Damage = std::function<std::optional<settings::Value>(const settings::Value&)>;

struct Hostile {
    const char* name;
    Damage damage;
};

// Digits kept as text, such as "100000", count as text here and are damaged as strings, not as
// numbers.
bool is_text(const settings::Value& value) { return std::holds_alternative<std::string>(value); }

// The functions ask for text first, then float, and treat the rest as int. Those with several
// returns declare settings::Value, since a lambda can't deduce one type from an int and a string.
const Hostile hostile_classes[] = {
    {"Missing", [](const settings::Value&) { return std::nullopt; }},
    {"WrongType",
     [](const settings::Value& usual) -> settings::Value {
         // Text turns into a number and both number types turn into text: "false" becomes 7, while
         // 2 and 24.0f become "seven".
         if (is_text(usual)) return 7;
         return std::string("seven");
     }},
    {"Empty",
     [](const settings::Value& usual) -> settings::Value {
         if (is_text(usual)) return std::string();
         if (std::holds_alternative<float>(usual)) return 0.0f;
         return 0;
     }},
    {"Negative",
     [](const settings::Value& usual) -> settings::Value {
         // Six characters, as long as the usual "100000", but with a minus sign in every other
         // place.
         if (is_text(usual)) return std::string("-1-1-1");
         if (std::holds_alternative<float>(usual)) return -1e30f;
         // The lowest int has no positive counterpart, so negating it or taking one away
         // overflows.
         return INT_MIN;
     }},
    {"Huge",
     [](const settings::Value& usual) -> settings::Value {
         // Too large for an int when read as a number, and far longer than the usual text when
         // read character by character.
         if (is_text(usual)) return std::string(100'000, '9');
         // Close below the largest float, so doubling it gives infinity.
         if (std::holds_alternative<float>(usual)) return 3e38f;
         return INT_MAX;
     }},
};

struct HostileSettings : testing::TestWithParam<Hostile> {};

TEST_P(HostileSettings, TheGameReachesTheMenuAndAMissionStartsAndIsLeft) {
    Driver game;
    for (const auto& [key, usual] : read_keys) {
        // An empty optional, which only the Missing row returns, removes the key; a replacement is
        // stored even if its type is wrong. Isnotshown is not in the list, so it stays whole.
        if (const auto value = GetParam().damage(usual))
            settings::set(key, *value);
        else
            settings::remove(key);
    }
    settings::set_text("Isnotshown", "true");  // the tutorials are behind, or the first would open
    game.until_scene("Menu");
    // Without a life the player waits for the clock to give one back.
    if (settings::get_int(CountTimer::GameLifes) < 1) {
        // Moves the clock on by 7,200 seconds; the wait after it runs the game so that it can
        // notice the jump before a mission is tried.
        game.move_clock(2 * 3600);
        game.wait(2);
    }
    start_and_leave(game);
    // Damage is worth a warning, never an error line.
    EXPECT_THAT(take_errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, HostileSettings, testing::ValuesIn(hostile_classes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
