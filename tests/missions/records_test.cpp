// Holds each layout's scene against the records of the levels that play it: the targets that they name are there.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "content/missions/layout.h"
#include "enemies/moveai.h"
#include "flow/instantiateplayers.h"
#include "flow/leveltarget.h"
#include "flow/showlevels.h"
#include "levelmap/levelselection.h"
#include "platform/scene/scenes.h"
#include "playtest/shortcut.h"

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it stands
// outside the unnamed namespace below.
void PrintTo(const Layout& layout, std::ostream* out);

namespace {

constexpr int level_count = 101;

class Records : public testing::TestWithParam<Layout> {};

// The scene is opened once, for the layout's first level; the later levels only reload their
// record into the same mission object.
TEST_P(Records, EveryNamedTargetIsAPlacedEnemyOrABossAndEveryPlacedTargetIsNamed) {
    Driver game;
    open_level(game, GetParam().number);
    Leveltarget& mission = *Leveltarget::Mee;
    std::vector<std::string> placed;
    for (const auto& enemy : scenes::all<MoveAI>()) placed.push_back(enemy->object().name);
    bool places_a_target = false;
    for (const auto& spawner : scenes::all<Instantiateplayers>()) places_a_target |= !spawner->AIname.empty();
    const List<std::string>& bosses = mission.Assignnametoboss;

    // Levels that share a layout lie layout_count apart, so this visits number, number +
    // layout_count and so on, up to and including level_count.
    for (int level = GetParam().number; level <= level_count; level += Showlevels::layout_count) {
        SCOPED_TRACE(fmt::format("level {}", level));
        Levelselection::Selectedlevel = level;
        // Emptied before each load, so that names left by the previous level can't pass for this
        // one's.
        mission.Enemytarget_Name = {};
        mission.Getdata();
        const List<std::string>& targets = mission.Enemytarget_Name;
        // A placed target takes the first name; any other must be a boss's.
        if (places_a_target) {
            EXPECT_FALSE(targets.empty());
        }
        for (int k = 0; k < targets.count(); ++k) {
            // Only the first name may be excused as a placed target, and only if a spawner carries
            // a name; from the second on, each must be in the boss list.
            const bool is_placed = k == 0 && places_a_target;
            const bool is_boss = std::find(bosses.begin(), bosses.end(), targets[k]) != bosses.end();
            EXPECT_TRUE(is_placed || is_boss) << targets[k];
        }
        // The names in the scene were collected under the first level's record, so only that
        // level's target can be compared with them.
        if (level == GetParam().number && places_a_target) {
            EXPECT_THAT(placed, testing::Contains(targets.empty() ? "" : targets[0]));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Every, Records, testing::ValuesIn(all_layouts().begin(), all_layouts().end()),
                         [](const auto& test) { return "Layout" + std::to_string(test.param.number); });

}  // namespace
