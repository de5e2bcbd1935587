// Holds the level data file and the per-level tables against what the game reads of them, for all 101 levels.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "content/levelmap/briefing_tables.h"
#include "content/missions/layout.h"
#include "levelmap/levelselection.h"
#include "menu/match3likepopups.h"
#include "platform/device/resources.h"
#include "platform/device/xml.h"
#include "platform/texts.h"
#include "playtest/driver.h"
#include "results/checklevelstatus.h"

namespace {

constexpr int level_count = 101;

const char* const whole_numbers[] = {
    "Timervalue",  "Dynamichealth", "Bosshealth",    "Enemiestokill", "Enemiestospawn", "Enemiespawninterval",
    "Targetvalue", "Silentmission", "Snipermission", "Spotanim",      "Bossonkill",     "Bossspawn"};

TEST(LevelData, EachLevelHasOneRecordWithEveryNumberTheMissionReadsAndATargetNameForEachTarget) {
    const auto file = XmlDocument::parse(resources::read("Levelsdata.xml").value_or(""));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->root_name(), "Levels");
    EXPECT_TRUE(file->select(fmt::format("Levels/Level{}", level_count + 1)).empty());
    for (int level = 1; level <= level_count; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level));
        const auto records = file->select(fmt::format("Levels/Level{}", level));
        ASSERT_EQ(records.size(), 1u);
        const XmlElement& record = records[0];
        const auto number = [&](const char* name) { return parse_int(record.attribute(name).value_or("")); };
        for (const char* name : whole_numbers) EXPECT_TRUE(number(name)) << name;
        EXPECT_TRUE(parse_real(record.attribute("Statichealth").value_or(""))) << "Statichealth";
        // The waves and bosses come at multiples of these.
        EXPECT_GE(number("Enemiespawninterval").value_or(0), 1);
        EXPECT_GE(number("Bossspawn").value_or(0), 1);
        // Where vans are to be stopped, kills decide nothing.
        const Layout* layout = layout_for_level(level);
        if (!layout || layout->objective != Objective::vans) {
            EXPECT_GT(number("Enemiestokill").value_or(0), 0);
        }
        EXPECT_GT(number("Timervalue").value_or(0), 0);
        EXPECT_THAT(record.attribute("Leveltext").value_or(" "), testing::Not(testing::Eq(" ")));
        EXPECT_TRUE(record.attribute("Additionaltext"));
        const int targets = number("Targetvalue").value_or(0);
        for (int k = 1; k <= targets; ++k)
            EXPECT_THAT(record.attribute(fmt::format("Targetname{}", k)).value_or(" "),
                        testing::Not(testing::AnyOf("", " ")))
                << "target " << k;
    }
}

TEST(LevelData, TheResultScenesTablesAndTheBriefingsCoverEveryLevel) {
    Driver game;
    game.open("Levelcomplete");
    const Checklevelstatus& status = *Checklevelstatus::Obj;
    // The rewards are read at the level's index from 0, the skip cost at its number.
    for (const auto* table : {&status.Rewardalloted, &status.Bonusalloted, &status.Timebonusalloted})
        EXPECT_GE(table->count(), level_count);
    EXPECT_GE(status.Skipcostalloted.count(), level_count + 1);
    for (int i = 0; i < level_count; ++i) {
        EXPECT_GT(status.Rewardalloted[i], 0) << "level " << i + 1;
        EXPECT_GT(status.Skipcostalloted[i + 1], 0) << "level " << i + 1;
    }
    // The best scores are kept in an array of this size.
    EXPECT_GE(Match3LikePopups::totalLevels, level_count);
    // One objective picture for each of the 25 missions; the stamps go by the kind of mission.
    EXPECT_GE(status.Levelobjectiveimg.count(), 25);
    for (int level = 1; level <= level_count; ++level) {
        EXPECT_FALSE(kill_text_of(level).empty()) << "level " << level;
    }
}

TEST(LevelData, TheLevelMapsBriefingTablesCoverEveryLevel) {
    Driver game;
    game.open("Menu");
    const Levelselection& map = *Levelselection::Mee;
    // Read by the level's place among the 25 missions, among 50 for the two lines, and by its number for the reward.
    for (const auto count : {map.Selectedtheme.count(), map.Assignlocationname.count(), map.Assignlocationicon.count(),
                             map.Assingememyicon1.count(), map.Assingenemyicon2.count(),
                             map.Enemyiconpositions1.count(), map.Enemyiconpositions2.count()})
        EXPECT_GE(count, 25);
    EXPECT_GE(map.Assignkilltext.count(), 50);
    EXPECT_GE(map.Assignfindtext.count(), 50);
    EXPECT_GE(map.Assignrewardamount.count(), level_count);
    for (float theme : map.Selectedtheme) {
        EXPECT_GE(theme, 1);
        EXPECT_LE(theme, 5);
    }
}

}  // namespace
