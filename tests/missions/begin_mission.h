#pragma once

#include <algorithm>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "platform/device/settings.h"
#include "player/checkwaypoints.h"
#include "player/disablecollider.h"
#include "player/player.h"
#include "playtest/autoplayer/menu_player.h"
#include "playtest/shortcut.h"
#include "results/checklevelstatus.h"
#include "upgrades/upgradepage.h"

/// Starts a level from the menu by touches, as a player who has come that far would.
inline void enter_from_menu(Driver& game, int level) {
    settings::set_text("Isnotshown", "true");  // the tutorials are behind
    if (settings::get_int(Upgradepage::Levelsunlocked, 1) < level)
        settings::set_int(Upgradepage::Levelsunlocked, level);
    game.until_scene("Menu");
    enter_level(game, level);
}

/// Opens a level as the map hands it over and dismisses its text, so that the player has the controls.
inline void begin_mission(Driver& game, int level = 1) {
    open_level(game, level);
    game.until_shown("Okbtn");
    game.tap("Okbtn");
    game.wait(2);
}

/// Rises from the first cover, fires to raise the alert and stays up until the mission is lost by his death.
inline void expect_death_in_the_open(Driver& game) {
    game.tap("Dock");
    game.wait(2.1f);
    game.tap("Fire");
    game.until([] { return Player::Mee->Isplayerdead; }, 120, "his death");
    game.until_scene("Levelcomplete", 5);
    EXPECT_EQ(Checklevelstatus::Showgroup, "Levelfail");
}

/// What a player who has come to the last round carries: the fourth assault gun, three medikits and 30 armor.
inline void carry_a_late_kit() {
    settings::set_text(Upgradepage::Assaultgunsunlocked, "111100");
    Upgradepage::Selectedassaultgun = 4;
    settings::set_int(Upgradepage::Medikitavailable, 3);
    Player::Availablearmorhealth = 30;
}

/// Names each case of a table of runs by its level and seed.
inline constexpr auto level_and_seed = [](const auto& each) {
    return fmt::format("Level{}Seed{}", each.param.level, each.param.seed);
};

/// The cover points of the course, nearest first.
inline List<Ref<Object>> course_stops() {
    List<Ref<Object>> points;
    for (const auto& point : Checkwaypoints::Mee->object().all_in_tree<Disablecollider>())
        points.push_back(point->object());
    std::ranges::sort(points, {}, [](const auto& point) { return point->position().z; });
    return points;
}
