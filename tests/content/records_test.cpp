// Holds each layout's scene against the records of the levels that play it, round after round: the quota can be met,
// the targets that they name are there before it is, the mission's kind and its helicopter agree with the layout, and
// each round is harder than the one before.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "content/missions/layout.h"
#include "enemies/helimove.h"
#include "enemies/moveai.h"
#include "flow/instantiateplayers.h"
#include "flow/leveltarget.h"
#include "flow/showlevels.h"
#include "levelmap/levelselection.h"
#include "platform/scene/scenes.h"
#include "playtest/shortcut.h"
#include "support/support.h"

void PrintTo(const Layout& layout, std::ostream* out);

namespace {

constexpr int level_count = 101;

/// A mission takes one to three minutes.
constexpr int shortest_countdown = 60, longest_countdown = 180;

/// What the mission controller makes of a record as its enemies fall one by one.
struct Course {
    int level = 0;
    LevelRules rules;
    int enemies = 0;                          ///< that can be killed, placed ones and what the kills brought
    std::vector<std::string> bosses_in_time;  ///< the bosses who came before the quota was met
    bool helicopter_in_time = false;
};

class Records : public testing::TestWithParam<Layout> {
protected:
    void SetUp() override {
        open_level(game, GetParam().number);
        Leveltarget& mission = *Leveltarget::Mee;
        for (const auto& enemy : scenes::all<MoveAI>()) placed.push_back(enemy->object().name);
        for (const auto& spawner : scenes::all<Instantiateplayers>()) places_a_target |= !spawner->AIname.empty();
        helicopter = mission.Helicopterenemy && mission.Helicopterenemy->get<Helimove>();
        wave_templates = mission.Normalenemies.count();
        // Count what the waves and bosses create without building it; a missing template stays missing.
        const Template counted{"Counted", [this](Object&) { ++created; }};
        for (Template& enemy : mission.Normalenemies) enemy = counted;
        for (Template& boss : mission.Bossenemies) boss = counted;
        for (int level = GetParam().number; level <= level_count; level += Showlevels::layout_count)
            courses.push_back(play_out(level));
    }

    Course play_out(int level) {
        Leveltarget& mission = *Leveltarget::Mee;
        Levelselection::Selectedlevel = level;
        mission.Enemytarget_Name = {};
        mission.Noofenemiestokill = mission.Enemieskilled = mission.Bosscount = mission.Namecount = 0;
        mission.Getdata();
        Course course;
        course.level = level;
        course.rules = mission;
        created = 0;
        // Every enemy there is falls, until none is left.
        int gunners = 0;
        while (mission.Enemieskilled < placed.count() + created + gunners) {
            ++mission.Enemieskilled;
            const int bosses = mission.Bosscount;
            mission.Createenemies();
            const bool in_time = mission.Enemieskilled < course.rules.Noofenemiestokill;
            if (mission.Bosscount > bosses && in_time)
                course.bosses_in_time.push_back(
                    mission.Assignnametoboss.has_index(bosses) ? mission.Assignnametoboss[bosses] : std::string{});
            // The helicopter brings its gunner.
            if (helicopter && mission.Enemieskilled == mission.Bossbaseonkillcount) {
                ++gunners;
                course.helicopter_in_time |= in_time;
            }
        }
        course.enemies = mission.Enemieskilled;
        return course;
    }

    Driver game;
    List<std::string> placed;
    bool places_a_target = false;
    bool helicopter = false;
    int wave_templates = 0;
    int created = 0;
    std::vector<Course> courses;
};

TEST_P(Records, EveryQuotaCanBeMetFromThePlacedEnemiesAndWhatTheKillsBring) {
    for (const Course& course : courses) {
        SCOPED_TRACE(fmt::format("level {}", course.level));
        // Where vans are to be stopped, kills decide nothing.
        if (GetParam().objective == Objective::vans) {
            EXPECT_EQ(course.rules.Noofenemiestokill, 0);
            continue;
        }
        EXPECT_GT(course.rules.Noofenemiestokill, 0);
        EXPECT_GE(course.enemies, course.rules.Noofenemiestokill);
        if (course.rules.Totalenemies > 0) {
            EXPECT_GT(wave_templates, 0) << "a spawn budget and no soldier to send";
        }
    }
    EXPECT_EQ(log_lines_with("the attribute"), 0);
}

TEST_P(Records, EveryNamedTargetIsAPlacedEnemyOrABossWhoComesBeforeTheQuotaIsMet) {
    const List<std::string>& bosses = Leveltarget::Mee->Assignnametoboss;
    EXPECT_GE(bosses.count(), Leveltarget::Mee->Bossenemies.count()) << "a boss without a name";
    for (const Course& course : courses) {
        SCOPED_TRACE(fmt::format("level {}", course.level));
        const List<std::string>& targets = course.rules.Enemytarget_Name;
        // A placed target takes the first name; any other must be a boss's.
        if (places_a_target) {
            ASSERT_FALSE(targets.empty());
            if (course.level == GetParam().number) {
                EXPECT_THAT(placed, testing::Contains(targets[0]));
            }
        }
        for (int k = 0; k < targets.count(); ++k) {
            if (k == 0 && places_a_target) continue;
            EXPECT_THAT(bosses, testing::Contains(targets[k]));
            EXPECT_THAT(course.bosses_in_time, testing::Contains(targets[k])) << "comes too late, or never";
        }
    }
}

TEST_P(Records, TheRecordsAgreeWithTheKindOfMissionAndItsHelicopter) {
    const Objective kind = GetParam().objective;
    for (const Course& course : courses) {
        SCOPED_TRACE(fmt::format("level {}", course.level));
        if (kind == Objective::silent) {
            EXPECT_TRUE(course.rules.Issilenmission);
        }
        if (kind == Objective::sniper) {
            EXPECT_TRUE(course.rules.Issnipermode);
        }
        if (helicopter) {
            EXPECT_TRUE(course.helicopter_in_time)
                << "the helicopter comes at kill " << course.rules.Bossbaseonkillcount;
            EXPECT_NE(course.rules.Leveltext2, " ");
        }
    }
}

TEST_P(Records, EachRoundIsHarderThanTheOneBeforeAndTakesOneToThreeMinutes) {
    for (std::size_t i = 0; i < courses.size(); ++i) {
        const LevelRules& now = courses[i].rules;
        SCOPED_TRACE(fmt::format("level {}", courses[i].level));
        EXPECT_GE(now.Timeseconds, shortest_countdown);
        EXPECT_LE(now.Timeseconds, longest_countdown);
        if (i == 0) continue;
        const LevelRules& before = courses[i - 1].rules;
        EXPECT_GT(now.AIplayerhealth, before.AIplayerhealth);
        EXPECT_GT(now.AIBosshealth, before.AIBosshealth);
        EXPECT_GE(now.Noofenemiestokill, before.Noofenemiestokill);
        EXPECT_LE(now.Timeseconds, before.Timeseconds);
        EXPECT_TRUE(now.Timeseconds < before.Timeseconds || now.Noofenemiestokill > before.Noofenemiestokill)
            << "no less time and no more to kill";
    }
}

INSTANTIATE_TEST_SUITE_P(Every, Records, testing::ValuesIn(all_layouts().begin(), all_layouts().end()),
                         [](const auto& test) { return "Layout" + std::to_string(test.param.number); });

}  // namespace
