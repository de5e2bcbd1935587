#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "content/missions/layout.h"
#include "flow/uicontrol.h"
#include "hardening/rounds.h"
#include "levelmap/counttimer.h"
#include "player/gun.h"
#include "playtest/autoplayer/autoplayer.h"
#include "playtest/autoplayer/tutorial_player.h"
#include "playtest/monkey.h"
#include "support/support.h"
#include "upgrades/upgradepage.h"

// Random touches from every start there is: the menu, both tutorials and each layout. Wherever they lead, they may
// leave no error line, no count below zero and no dead end: afterwards the autoplayer still finishes or leaves what is
// running and starts another mission. Each test is one run; COLDBORE_MONKEY_SEED and COLDBORE_MONKEY_SECONDS choose
// it, COLDBORE_MONKEY_SHOT names a picture of the screen at a dead end, and scripts/monkey plays many.

namespace {

using Key = Upgradepage;

int from_environment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

const int seed = from_environment("COLDBORE_MONKEY_SEED", 1);
const int seconds = from_environment("COLDBORE_MONKEY_SECONDS", 10);
/// Level N plays layout N modulo this.
constexpr int layouts = 25;

/// The first stored or running count that went below zero, and when.
class Counts {
public:
    explicit Counts(Driver& game) : game_(game) {}

    void check() {
        if (!first_fault_.empty()) return;
        for (const char* key : {Key::Earnedcash, Key::Knifesavailable, Key::Bombsavailable, Key::Medikitavailable,
                                Key::Energyavailable, CountTimer::GameLifes})
            if (settings::get_int(key) < 0) return note(key, settings::get_int(key));
        if (const auto& hud = UIcontrol::Mee) {
            for (const auto& [name, count] : {std::pair{"knives in hand", hud->Totalknifes},
                                              {"bombs in hand", hud->Totalbombs},
                                              {"medikits in hand", hud->Totalmedikits}})
                if (count < 0) return note(name, count);
        }
        for (const auto& gun : scenes::all<Gun>()) {
            if (gun->bulletsLeft < 0) return note(gun->object().name + "'s bullets", gun->bulletsLeft);
            if (gun->magazines < 0) return note(gun->object().name + "'s magazines", gun->magazines);
        }
    }

    const std::string& first_fault() const { return first_fault_; }

private:
    void note(const std::string& what, int count) {
        first_fault_ = fmt::format("{} fell to {} at {:.2f} s in {}", what, count, game_.elapsed(), scenes::current());
    }

    Driver& game_;
    std::string first_fault_;
};

bool touchable(std::string_view name) {
    const Ref<Object> object = sight::find(name);
    return object && sight::is_shown(*object) && sight::touch_place_of(*object);
}

/// Taps the first of these that can be touched.
bool tap_any(Driver& game, std::initializer_list<std::string_view> names) {
    for (const auto name : names)
        if (touchable(name)) {
            game.tap(name);
            game.wait(0.4f);
            return true;
        }
    return false;
}

/// Runs `step` until `done` holds, or fails after `limit` seconds, naming `what`.
void keep_at(Driver& game, const std::function<bool()>& done, const std::function<void()>& step, float limit,
             std::string_view what) {
    for (const float end = game.elapsed() + limit; !done(); step())
        if (game.elapsed() > end) throw Failure(fmt::format("waited {} s for {}", limit, what));
}

/// From wherever a mission's scene stands, its briefing, a shop's popup, the pause panel or the play, goes home as a
/// player would.
void leave_mission(Driver& game) {
    keep_at(
        game, [] { return scenes::current() == "Menu" || scenes::current() == "Levelcomplete"; },
        [&] {
            if (!tap_any(game,
                         {"Knifeclose", "Bombclose", "Medikitclose", "Home", "Yesbutton", "Okbtn", "Pausebutton"}))
                game.wait(0.1f);
        },
        60, "a way home from the mission");
}

/// Plays the running mission to its end, first closing the briefing, a shop's popup, the pause panel or the quit
/// question.
void finish_mission(Driver& game) {
    while (tap_any(game, {"Knifeclose", "Bombclose", "Medikitclose", "Okbtn", "Resume", "Nobutton"})) {
    }
    play_mission(game);
}

/// Goes on from wherever the touches left the game to the menu, by finishing or leaving, and starts another mission.
void play_on(Driver& game, bool finish, int next_level) {
    for (int step = 0; scenes::current() != "Menu"; ++step) {
        if (step == 4) throw Failure("still not in the menu, but in " + scenes::current());
        if (in_tutorial()) {
            play_tutorial(game);
        } else if (scenes::current() == "Levelcomplete") {
            // The touches may have left the result page already, on its way to the menu.
            keep_at(
                game, [] { return scenes::current() != "Levelcomplete"; },
                [&] {
                    if (!tap_any(game, {"Levelcontinue", "Continue", "Quit"})) game.wait(0.1f);
                },
                30, "a way from the result page");
        } else if (UIcontrol::Mee) {
            finish ? finish_mission(game) : leave_mission(game);
        } else {
            game.until(
                [] {
                    return in_tutorial() || UIcontrol::Mee || scenes::current() == "Menu" ||
                           scenes::current() == "Levelcomplete";
                },
                30, "a scene to play on from");
        }
    }
    // A player with no life left waits for one.
    if (settings::get_int(CountTimer::GameLifes) < 1) game.move_clock(3 * 3600);
    game.wait(1);
    // The last touches may have started a mission as the menu came back.
    if (scenes::current() != "Menu") return play_on(game, finish, next_level);
    start_and_leave(game, std::min(next_level, settings::get_int(Key::Levelsunlocked)));
}

class Monkey : public testing::TestWithParam<std::string> {
protected:
    Options options() const { return {.seed = seed}; }
};

TEST_P(Monkey, LeavesNoErrorNoNegativeCountAndAWayOn) {
    const std::string start = GetParam();
    SCOPED_TRACE(
        fmt::format("replay: COLDBORE_MONKEY_SEED={} COLDBORE_MONKEY_SECONDS={} build/bin/hardening_tests "
                    "--gtest_filter=Every/Monkey.LeavesNoErrorNoNegativeCountAndAWayOn/{}",
                    seed, seconds, start));
    ASSERT_EQ(all_layouts().size(), static_cast<std::size_t>(layouts));
    Driver game(options());
    Counts counts(game);
    try {
        if (start.starts_with("Tutorial")) {
            game.until_scene("Helplevel1");
            if (start == "Tutorial2") {
                play_tutorial(game);
                game.until_scene("Helplevel2", 5);
            }
        } else {
            settings::set_text("Isnotshown", "true");
            settings::set_int(Key::Levelsunlocked, layouts);
            settings::set_int(Key::Earnedcash, 20000);
            game.until_scene("Menu");
            if (start != "Menu") enter_level(game, std::stoi(start.substr(5)));
        }
        game.on_frame = [&] { counts.check(); };
        monkey(game, static_cast<float>(seconds));
        // Even seeds play the mission out, odd ones leave it: the quicker way home for the default seed.
        play_on(game, seed % 2 == 0, 1 + seed % layouts);
    } catch (const Failure& failure) {
        ADD_FAILURE() << failure.what() << " (in " << scenes::current() << " at " << game.elapsed()
                      << " s, showing: " << fmt::format("{}", fmt::join(sight::shown_texts(), " | ")) << ")";
        if (const char* file = std::getenv("COLDBORE_MONKEY_SHOT")) {
            game.set_drawing(true);
            game.frame();
            game.shot(file);
        }
    }
    EXPECT_EQ(counts.first_fault(), "");
    for (const std::string& line : take_errors()) ADD_FAILURE() << "error line: " << line;
    // scripts/monkey adds these up.
    fmt::print("game time: {:.1f} s\n", game.elapsed());
}

std::vector<std::string> starts() {
    std::vector<std::string> all{"Menu", "Tutorial1", "Tutorial2"};
    for (int level = 1; level <= layouts; ++level) all.push_back(fmt::format("Level{}", level));
    return all;
}

INSTANTIATE_TEST_SUITE_P(Every, Monkey, testing::ValuesIn(starts()), [](const auto& each) { return each.param; });

}  // namespace
