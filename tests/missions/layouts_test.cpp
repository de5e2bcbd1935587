// Holds every layout, and every record that plays it, against what the game needs of them.

#include <fmt/core.h>

#include "content/missions/layout.h"
#include "enemies/helimove.h"
#include "enemies/moveai.h"
#include "flow/leveltarget.h"
#include "flow/showlevels.h"
#include "levelmap/levelselection.h"
#include "platform/nav/nav_mesh.h"
#include "platform/physics/physics.h"
#include "platform/scene/scenes.h"
#include "platform/tween/path.h"
#include "player/checkwaypoints.h"
#include "player/disablecollider.h"
#include "player/player.h"
#include "playtest/shortcut.h"
#include "support/support.h"

/// Keeps the bytes of the struct out of the tests' names.
void PrintTo(const Layout& layout, std::ostream* out) { *out << layout.title; }

namespace {

constexpr int level_count = 101;
/// Above the floor.
const Vec3 eye_height{0, 1.6f, 0};

std::string text_of(Vec3 point) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z); }

/// The first scenery on a line.
std::optional<Vec3> obstacle(Vec3 from, Vec3 to) {
    // Goes through the hits rather than taking the nearest, because other colliders may lie on the
    // line; only objects named "Solid" count as scenery.
    for (const Hit& hit : physics::cast_all({from, unit(to - from)}, glm::distance(from, to)))
        if (hit.object->name == "Solid") return hit.point;
    return std::nullopt;
}

// Searches 3 units down: a point 2 above the floor gives the floor, while one 4 above it finds
// nothing and comes back unchanged.
Vec3 floor_under(Vec3 point) { return obstacle(point, point - axis::up * 3.f).value_or(point); }

bool can_walk(Vec3 from, Vec3 to) {
    const List<Vec3> path = nav::find_path(floor_under(from), floor_under(to));
    // A path may end short of its goal, so finding one is not enough: its last point must lie
    // within 0.7 of the floor under the target.
    return !path.empty() && glm::distance(path.back(), floor_under(to)) < 0.7f;
}

class Layouts : public testing::TestWithParam<Layout> {
protected:
    void SetUp() override {
        open_level(game, GetParam().number);
        stops = {Player::Mee->object().position()};
        for (const auto& point : Checkwaypoints::Mee->object().children()) {
            // The stop is set one unit back from the point along the forward axis. Stops keep the
            // order of the children, which the tests rely on when they compare a stop with the one
            // before it.
            if (point->get<Disablecollider>()) stops.push_back(point->position() - axis::forward);
            if (point->name == "Cube") hideouts.push_back(point->position());
            if (point->name == "Newstandpoint") posts.push_back(point->position());
        }
        for (const auto& point : Leveltarget::Mee->Spawnpointscontainer->children())
            spawns.push_back(point->position());
    }

    /// Those of the points that are switched on while the player is at a stop.
    static List<Vec3> in_use(const List<Vec3>& points, Vec3 stop, float least_ahead = 8) {
        List<Vec3> open;
        // With the player at z 10 and the default lead of 8, a point at z 17 is off, and one at z
        // 19 is on if it lies within Rangetoactive. In sniper mode every point counts, wherever it
        // is.
        for (Vec3 point : points)
            if (Leveltarget::Mee->Issnipermode ||
                (point.z > stop.z + least_ahead && glm::distance(point, stop) <= Checkwaypoints::Mee->Rangetoactive))
                open.push_back(point);
        return open;
    }

    static bool sees(Vec3 stop, Vec3 point) {
        // Both ends are dropped to the floor and raised to eye height, so the height at which a
        // point was placed in the layout does not sway the result.
        return !obstacle(floor_under(stop) + eye_height, floor_under(point) + eye_height);
    }

    Driver game;
    List<Vec3> stops, hideouts, posts, spawns;
};

TEST_P(Layouts, EachStopLeadsToTheNextAndHasEnemyPointsAhead) {
    for (int i = 0; i < stops.count(); ++i) {
        SCOPED_TRACE("at the stop " + text_of(stops[i]));
        EXPECT_GE(in_use(hideouts, stops[i]).count(), 3);
        EXPECT_FALSE(in_use(spawns, stops[i], 5).empty());
        if (i == 0) continue;
        // Treats this stop as a point seen from the previous one: outside sniper mode it must lie
        // more than 8 units ahead and within Rangetoactive.
        EXPECT_FALSE(in_use({stops[i]}, stops[i - 1]).empty());
        EXPECT_TRUE(can_walk(stops[i - 1], stops[i]));
        EXPECT_TRUE(sees(stops[i - 1], stops[i]));
    }
}

TEST_P(Layouts, EnemiesReachEveryHideoutOfTheirHeight) {
    List<Vec3> starts = spawns;
    // Soldiers who stay and shoot never have to walk to a hideout, so only the others join the
    // spawn points as starts.
    for (const auto& enemy : scenes::all<MoveAI>())
        if (!enemy->Stayandshoot) starts.push_back(enemy->object().position());
    for (Vec3 start : starts) {
        int candidates = 0;
        for (Vec3 hideout : hideouts) {
            // From a start at height 0, hideouts between -2 and 3 are tried and one at 4 is
            // skipped as belonging to another level of the layout.
            if (hideout.y < start.y - 2 || hideout.y > start.y + 3) continue;
            ++candidates;
            EXPECT_TRUE(can_walk(start, hideout)) << text_of(start) << " to " << text_of(hideout);
        }
        // Without this, a start with no hideout near its height would pass without a single path
        // being tried.
        EXPECT_GT(candidates, 0) << text_of(start);
    }
}

TEST_P(Layouts, WhereverAnEnemyFightsHeCanBeSeenFromAStopThatIsStillToCome) {
    for (int i = 0; i < stops.count(); ++i)
        for (const List<Vec3>& points : {hideouts, posts})
            for (Vec3 point : in_use(points, stops[i]))
                EXPECT_TRUE(std::any_of(stops.begin() + i, stops.end(), [&](Vec3 stop) { return sees(stop, point); }))
                    << text_of(point) << " from " << text_of(stops[i]) << " on";
}

TEST_P(Layouts, TheOpeningFlightPassesThroughNothing) {
    const List<Vec3> path = Path::named("Path1");
    constexpr int steps = 50;
    for (int i = 0; i < steps; ++i) {
        // The flight is checked as 50 straight pieces, from i/50 to (i+1)/50 of the path. The
        // casts to float keep the division from rounding down to 0.
        const auto hit = obstacle(point_on_path(path, float(i) / steps), point_on_path(path, float(i + 1) / steps));
        EXPECT_FALSE(hit) << text_of(*hit);
    }
}

TEST_P(Layouts, EveryRecordsQuotaCanBeMet) {
    Leveltarget& mission = *Leveltarget::Mee;
    const int placed = scenes::all<MoveAI>().count();
    // A helicopter brings its gunner once its kill has come.
    const bool helicopter = mission.Helicopterenemy && mission.Helicopterenemy->get<Helimove>();
    int enemies = 0;
    // Stands in for the soldiers and bosses to be spawned: Createenemies runs its own wave logic,
    // but each spawn only raises the count.
    const Template counted{"Counted", [&](Object&) { ++enemies; }};
    mission.Normalenemies = {counted};
    for (Template& boss : mission.Bossenemies) boss = counted;

    // Visits each record that plays this layout: its own number, then every layout_count further,
    // up to the last level.
    for (int level = GetParam().number; level <= level_count; level += Showlevels::layout_count) {
        Levelselection::Selectedlevel = level;
        // One loaded scene serves all the records, so the counts left by the last one are cleared
        // before Getdata fills in the next.
        mission.Noofenemiestokill = mission.Enemieskilled = mission.Bosscount = 0;
        mission.Getdata();
        // Plays the waves without a fight: each turn kills one enemy, then lets Createenemies add
        // more, until none is left alive. With 5 placed and 3 spawned on the way, it ends at 8
        // kills, the most this record can yield.
        for (enemies = placed; mission.Enemieskilled < enemies; mission.Createenemies()) {
            ++mission.Enemieskilled;
            if (helicopter && mission.Enemieskilled == mission.Bossbaseonkillcount) ++enemies;
        }
        // The quota was set to 0 above, so a record that supplies none is caught here; otherwise
        // the next check would pass for it.
        EXPECT_GT(mission.Noofenemiestokill, 0) << "level " << level;
        EXPECT_GE(enemies, mission.Noofenemiestokill) << "level " << level;
    }
    EXPECT_EQ(log_lines_with("the attribute"), 0);
}

TEST(Course, EnemiesFallBackBeforeAPlayerWhoRushesPastThem) {
    Driver game;
    open_level(game, 1);
    game.until_touchable("Okbtn");
    game.tap("Okbtn");
    // Enough health to outlast the fire he draws, since he runs from stop to stop without shooting
    // back.
    Player::Mee->Health = 1e6f;
    Leveltarget::Mee->Checkforsilenmission();
    game.wait(1);
    Leveltarget::Mee->Checkforstandshoot();
    game.wait(8);
    for (const auto& stop : Checkwaypoints::Mee->object().all_in_tree<Disablecollider>()) {
        game.tap(stop->object());
        game.wait(4);
    }
    game.wait(25);

    const float player = Player::Mee->object().position().z;
    // Makes sure that he really got far ahead; if the taps had not moved him, the enemies would be
    // in front of him anyway and the loop would prove nothing.
    ASSERT_GT(player, 35);
    for (const auto& enemy : scenes::all<MoveAI>()) EXPECT_GT(enemy->object().position().z, player - 1);
}

INSTANTIATE_TEST_SUITE_P(Every, Layouts, testing::ValuesIn(all_layouts().begin(), all_layouts().end()),
                         [](const auto& test) { return "Layout" + std::to_string(test.param.number); });

}  // namespace
