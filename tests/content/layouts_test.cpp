// Holds every layout against what the game needs of its ground: a course that can be walked and seen along, points
// for each soldier to fight from, spawn points ahead, and a clear opening flight. It takes each layout as it is
// listed, so a new one is checked as soon as it is there.

#include <fmt/core.h>

#include <algorithm>

#include "content/missions/layout.h"
#include "enemies/moveai.h"
#include "flow/leveltarget.h"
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

/// Above the floor.
const Vec3 eye_height{0, 1.6f, 0};
/// How far below and above himself a soldier looks for a point to fight from.
constexpr float band_below = 2, band_above = 3;

std::string text_of(Vec3 point) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z); }

/// The first scenery on a line.
std::optional<Vec3> obstacle(Vec3 from, Vec3 to) {
    for (const Hit& hit : physics::cast_all({from, unit(to - from)}, glm::distance(from, to)))
        if (hit.object->name == "Solid") return hit.point;
    return std::nullopt;
}

/// The first floor below, scenery or an open floor in the air.
Vec3 floor_under(Vec3 point) {
    for (const Hit& hit : physics::cast_all({point, -axis::up}, 3))
        if (hit.object->name == "Solid" || hit.object->name == "Open floor") return hit.point;
    return point;
}

bool can_walk(Vec3 from, Vec3 to) {
    const List<Vec3> path = nav::find_path(floor_under(from), floor_under(to));
    return !path.empty() && glm::distance(path.back(), floor_under(to)) < 0.7f;
}

bool sees(Vec3 stop, Vec3 point) { return !obstacle(floor_under(stop) + eye_height, floor_under(point) + eye_height); }

/// The way the course runs.
Vec3 course_direction() {
    const Checkwaypoints& course = *Checkwaypoints::Mee;
    const Vec3 along = course.Positionvalue == "x" ? axis::right : axis::forward;
    return course.Playercount == Checkwaypoints::course_increasing ? along : -along;
}

/// What the game switches on for a player who stands there.
struct Open {
    List<Ref<Object>> points;  ///< of the course's container: cover points and the enemies' points
    List<Vec3> spawns;
};

Open open_at(Vec3 stop) {
    Player::Mee->object().set_position(stop);
    Checkwaypoints::Mee->Checkwaypointsfunc();
    Leveltarget::Mee->Checkspwanpoints();
    Open open;
    for (const auto& point : Checkwaypoints::Mee->object().children())
        if (point->active()) open.points.push_back(point);
    for (const auto& point : Leveltarget::Mee->Spawnpointscontainer->children())
        if (point->active()) open.spawns.push_back(point->position());
    return open;
}

List<Vec3> named(const List<Ref<Object>>& points, std::string_view name) {
    List<Vec3> found;
    for (const auto& point : points)
        if (point->name == name) found.push_back(point->position());
    return found;
}

bool in_band(Vec3 point, float height) { return point.y >= height - band_below && point.y <= height + band_above; }

/// Where the player stands, from his start to the last cover point, and all the points of the course's container.
void read_course(List<Vec3>& stops, List<Ref<Object>>& all_points) {
    stops = {Player::Mee->object().position()};
    for (const auto& point : Checkwaypoints::Mee->object().children()) {
        // The player stands just behind the point that he runs to.
        if (point->get<Disablecollider>()) stops.push_back(point->position() - course_direction());
        all_points.push_back(point);
    }
}

class Layouts : public testing::TestWithParam<Layout> {
protected:
    void SetUp() override {
        open_level(game, GetParam().number);
        read_course(stops, all_points);
        for (const auto& point : Leveltarget::Mee->Spawnpointscontainer->children())
            spawns.push_back(point->position());
    }

    Driver game;
    List<Vec3> stops, spawns;
    List<Ref<Object>> all_points;
};

TEST_P(Layouts, EachStopLeadsToTheNextAndHasEnemyPointsAhead) {
    for (int i = 0; i < stops.count(); ++i) {
        SCOPED_TRACE("at the stop " + text_of(stops[i]));
        const Open open = open_at(stops[i]);
        // A soldier never draws the last of the points near his height, so a choice needs three.
        EXPECT_GE(named(open.points, "Cube").count(), 3);
        EXPECT_FALSE(open.spawns.empty());
        if (i + 1 == stops.count()) continue;
        const Vec3 next = stops[i + 1] + course_direction();
        EXPECT_TRUE(std::ranges::any_of(open.points,
                                        [&](const Ref<Object>& point) {
                                            return point->get<Disablecollider>() &&
                                                   glm::distance(point->position(), next) < 0.01f;
                                        }))
            << "the next cover point " << text_of(next) << " is not offered";
        EXPECT_TRUE(can_walk(stops[i], stops[i + 1]));
        EXPECT_TRUE(sees(stops[i], stops[i + 1]));
    }
}

TEST_P(Layouts, EverySoldierWhoMovesFindsPointsOfHisHeightAndCanWalkToThem) {
    struct Start {
        Vec3 place;
        bool near_points;  ///< one who always fires moves between the near points instead of the hideouts
    };
    List<Start> starts;
    for (Vec3 spawn : spawns) starts.push_back({spawn, false});
    for (const auto& enemy : scenes::all<MoveAI>())
        if (!enemy->Stayandshoot && !enemy->Reachtarget && !enemy->Isonhelicopter)
            starts.push_back({enemy->object().position(), enemy->Alwaysfire});
    for (const Start& start : starts) {
        int candidates = 0;
        for (Vec3 point : named(all_points, start.near_points ? "Nearpoint" : "Cube")) {
            if (!in_band(point, start.place.y)) continue;
            ++candidates;
            EXPECT_TRUE(can_walk(start.place, point)) << text_of(start.place) << " to " << text_of(point);
        }
        EXPECT_GT(candidates, 0) << "nothing near the height of " << text_of(start.place);
    }
}

TEST_P(Layouts, WhereverAnEnemyFightsHeCanBeSeenFromAStopThatIsStillToCome) {
    for (int i = 0; i < stops.count(); ++i) {
        const Open open = open_at(stops[i]);
        for (const std::string_view kind : {"Cube", "Newstandpoint", "Nearpoint"})
            for (Vec3 point : named(open.points, kind))
                EXPECT_TRUE(std::any_of(stops.begin() + i, stops.end(), [&](Vec3 stop) { return sees(stop, point); }))
                    << kind << " " << text_of(point) << " from " << text_of(stops[i]) << " on";
    }
}

TEST_P(Layouts, TheOpeningFlightPassesThroughNothing) {
    const List<Vec3> path = Path::named("Path1");
    constexpr int steps = 50;
    for (int i = 0; i < steps; ++i) {
        const auto hit = obstacle(point_on_path(path, float(i) / steps), point_on_path(path, float(i + 1) / steps));
        EXPECT_FALSE(hit) << text_of(*hit);
    }
}

/// A fight in stages: the posts held between two lines along the course, and the stop that meets them.
struct Stage {
    int level;
    float past;  ///< along the course, in the site's own space
    int posts;
    int stop = -1;  ///< counted from the start; the last unless given
    float short_of = physics::unlimited;
};

void PrintTo(const Stage& stage, std::ostream* out) { *out << "level " << stage.level << " past " << stage.past; }

using Stages = testing::TestWithParam<Stage>;

// Those posts are the mission's length: were one in sight of an earlier stop, the player would fight it from there
// and never wait, move up and meet the group.
TEST_P(Stages, HeldPostsShowOnlyFromTheStopThatMeetsThem) {
    const Stage stage = GetParam();
    Driver game;
    open_level(game, stage.level);
    List<Vec3> stops;
    List<Ref<Object>> all_points;
    read_course(stops, all_points);
    const int meets = stage.stop < 0 ? stops.count() - 1 : stage.stop;
    ASSERT_LT(meets, stops.count());
    int held = 0;
    for (Vec3 post : named(all_points, "Newstandpoint")) {
        const float along = glm::dot(post, course_direction());
        if (along < stage.past || along >= stage.short_of) continue;
        ++held;
        for (int i = 0; i < meets; ++i)
            EXPECT_FALSE(sees(stops[i], post)) << text_of(post) << " from " << text_of(stops[i]);
        EXPECT_TRUE(sees(stops[meets], post)) << text_of(post) << " from " << text_of(stops[meets]);
    }
    EXPECT_EQ(held, stage.posts);
}

std::string stage_name(const testing::TestParamInfo<Stage>& test) {
    return "Level" + std::to_string(test.param.level) + "Past" + std::to_string(static_cast<int>(test.param.past));
}

// The lanes' dock, the quay's far end, and the tank farm's pipe bridge, which the pipe rack hides until the last stop.
INSTANTIATE_TEST_SUITE_P(Shipyard, Stages, testing::Values(Stage{1, 56, 4}, Stage{8, 58.5f, 2}, Stage{21, 60, 2}),
                         stage_name);

// From the helicopter's door: the compound's two stockades, one stop apart; the crossing's yard and the tanker's.
INSTANTIATE_TEST_SUITE_P(Jungle, Stages,
                         testing::Values(Stage{10, 58, 3, 4, 70}, Stage{10, 70, 3}, Stage{15, 55, 5}, Stage{22, 60, 5}),
                         stage_name);

// The tank roof's back roof, behind the plant deck, met from past the deck's end; the relay roof's post behind its
// stair hut, met from the stop on the left, and the posts among the masts, met on the penthouse.
INSTANTIATE_TEST_SUITE_P(City, Stages, testing::Values(Stage{13, 70, 3}, Stage{16, 43, 1, 3, 50}, Stage{16, 55, 2}),
                         stage_name);

// The motor pool's garage, whose far end hides two posts until the player has crossed the track.
INSTANTIATE_TEST_SUITE_P(Mountain, Stages, testing::Values(Stage{17, 26, 2, 2, 40}), stage_name);

/// A perch's fight in stages: soldiers who start out of its sight and walk into it later, one after another.
struct LaterSoldiers {
    int level;
    int count;
};

void PrintTo(const LaterSoldiers& later, std::ostream* out) { *out << "level " << later.level; }

using PerchStages = testing::TestWithParam<LaterSoldiers>;

// Were one of them in sight from the start, the perch would pick him off with the rest, and the roof never fall quiet.
TEST_P(PerchStages, TheLaterSoldiersStartOutOfThePerchsSight) {
    const LaterSoldiers later = GetParam();
    Driver game;
    open_level(game, later.level);
    const Vec3 perch = Player::Mee->object().position();
    int unseen = 0;
    for (const auto& enemy : scenes::all<MoveAI>())
        if (!sees(perch, enemy->object().position())) {
            ++unseen;
            EXPECT_FALSE(enemy->Stayhere)
                << "one who stays there is never met, at " << text_of(enemy->object().position());
        }
    EXPECT_EQ(unseen, later.count);
}

// The quiet perch's strip behind the guards' quarters.
INSTANTIATE_TEST_SUITE_P(City, PerchStages, testing::Values(LaterSoldiers{19, 9}),
                         [](const auto& test) { return "Level" + std::to_string(test.param.level); });

INSTANTIATE_TEST_SUITE_P(Every, Layouts, testing::ValuesIn(all_layouts().begin(), all_layouts().end()),
                         [](const auto& test) { return "Layout" + std::to_string(test.param.number); });

}  // namespace
