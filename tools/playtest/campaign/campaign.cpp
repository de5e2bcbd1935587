#include "playtest/campaign/campaign.h"

#include <fmt/core.h>

#include <algorithm>

#include "levelmap/counttimer.h"
#include "platform/device/settings.h"
#include "platform/log.h"
#include "platform/scene/scenes.h"
#include "playtest/autoplayer/autoplayer.h"
#include "playtest/autoplayer/menu_player.h"
#include "playtest/autoplayer/tutorial_player.h"
#include "playtest/campaign/shopper.h"
#include "results/checklevelstatus.h"
#include "upgrades/upgradepage.h"

namespace {

/// A level lost this often in a row is a dead end.
constexpr int most_attempts = 12;
constexpr float scene_limit = 60;
constexpr float button_limit = 15;
constexpr float energy_popup_delay = 2.5f;

int cash() { return settings::get_int(Upgradepage::Earnedcash); }

void play_tutorials(Driver& game) {
    if (scenes::current() != "Helplevel2") {
        game.until_scene("Helplevel1", scene_limit);
        if (const std::string next = play_tutorial(game); next != "Helplevel2")
            throw Failure("the first tutorial led to " + next);
    }
    game.until_scene("Helplevel2", scene_limit);
    if (const std::string next = play_tutorial(game); next != "Menu")
        throw Failure("the second tutorial led to " + next);
    game.until_scene("Menu", scene_limit);
}

/// Moves the clock on by one refill at a time until a life is there; gives how many lives that took.
int wait_for_life(Driver& game) {
    int waited = 0;
    for (; settings::get_int(CountTimer::GameLifes) < 1; ++waited) {
        if (waited == CountTimer::MAX_NO_OF_LIVES) throw Failure("no life came back as the clock went on");
        game.move_clock(CountTimer::TimeToGetLife);
        game.wait(1);
    }
    // Out of lives, the menu says so in a popup a moment after the return; it is closed before going on.
    if (waited > 0) {
        game.wait(energy_popup_delay);
        close_energy_popup(game);
    }
    return waited;
}

/// Leaves the result scene for the menu by its buttons: on to the map after a win, to the loadout after a loss.
void leave_result(Driver& game, bool won) {
    if (won) {
        game.until_touchable("Levelcontinue", button_limit);
        game.tap("Levelcontinue");
        game.until_touchable("Continue", button_limit);
        game.tap("Continue");
    } else {
        game.until_touchable("FContinue", button_limit);
        game.tap("FContinue");
    }
    game.until_scene("Menu", scene_limit);
}

/// From a fresh install, a tutorial, a mission or the menu, on to the menu as a player gets there.
void reach_menu(Driver& game, Marksmanship aim) {
    if (settings::get_text("Isnotshown") != "true") return play_tutorials(game);
    if (scenes::current().starts_with("LEVEL")) leave_result(game, play_mission(game, 600, aim) == "Levelcomplete");
    game.until_scene("Menu", scene_limit);
}

LevelRun play_level(Driver& game, int level, Marksmanship aim) {
    LevelRun run;
    run.level = level;
    run.cash_before = cash();
    for (bool won = false; !won;) {
        if (run.attempts == most_attempts)
            throw Failure(fmt::format("level {} was lost {} times in a row", level, most_attempts));
        run.lives_waited += wait_for_life(game);
        const bool after_loss = run.attempts++ > 0;
        const std::vector<std::string> owned = owned_guns();
        enter_level(game, level, 120, [&] {
            for (std::string& item : shop_before_mission(game, after_loss)) run.bought.push_back(std::move(item));
        });
        // What the guided purchase bought on the way.
        for (const std::string& gun : owned_guns())
            if (std::ranges::find(owned, gun) == owned.end() &&
                std::ranges::none_of(run.bought, [&](const std::string& item) { return item.starts_with(gun); }))
                run.bought.push_back(gun + " (guided)");
        const float start = game.elapsed();
        won = play_mission(game, 600, aim) == "Levelcomplete";
        run.seconds = game.elapsed() - start;
        run.played += run.seconds;
        leave_result(game, won);
    }
    run.cash_after = cash();
    return run;
}

}  // namespace

void play_campaign(Driver& game, int last_level, const std::function<void(const LevelRun&)>& on_level,
                   Marksmanship aim) {
    reach_menu(game, aim);
    for (int level = std::min(settings::get_int(Upgradepage::Levelsunlocked, 1), last_level); level <= last_level;
         ++level) {
        LevelRun run;
        try {
            run = play_level(game, level, aim);
        } catch (const Failure& fault) {
            throw Failure(fmt::format("level {}: {}", level, fault.what()));
        }
        if (logs::error_count() > 0) throw Failure(fmt::format("an error was logged by level {}", level));
        if (on_level) on_level(run);
    }
}
