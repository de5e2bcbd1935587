/*
 * Plays whole missions, either with the autoplayer or with a few scripted touches, and checks the
 * result, the kills and the items used up. The parameterised test enters levels 1 and 2 from the
 * menu; the others begin level 1 directly and may place extra soldiers near the player. Since
 * soldiers vanish with the mission, a watcher hooked into the driver notes after every frame which
 * of them have fallen.
 */
#include "playtest/autoplayer/autoplayer.h"

#include <fmt/core.h>

#include <algorithm>

#include "content/enemies/soldiers.h"
#include "enemies/disableplayerai.h"
#include "enemies/moveai.h"
#include "flow/leveltarget.h"
#include "flow/uicontrol.h"
#include "missions/begin_mission.h"
#include "platform/device/settings.h"
#include "platform/scene/scenes.h"
#include "player/player.h"
#include "results/checklevelstatus.h"
#include "support/support.h"
#include "upgrades/upgradepage.h"

namespace {

using AutoplayerWins = testing::TestWithParam<std::tuple<int, int>>;

TEST_P(AutoplayerWins, ByTouchesAlone) {
    const auto [level, seed] = GetParam();
    Driver game({.seed = seed});
    enter_from_menu(game, level);
    // Read before playing, because the level's target may be gone once the results have opened.
    const int quota = Leveltarget::Mee->Noofenemiestokill;
    EXPECT_EQ(play_mission(game), "Levelcomplete");
    EXPECT_EQ(Checklevelstatus::Noofkilled, quota);
    EXPECT_GE(settings::get_int("Totalkills"), quota);  // the followed bullet fells whoever is in its way
}

// The range leaves out its end, so the seeds are 1 to 5 and the suite has 2 * 5 = 10 cases.
INSTANTIATE_TEST_SUITE_P(, AutoplayerWins, testing::Combine(testing::Values(1, 2), testing::Range(1, 6)),
                         [](const auto& each) {
                             // Gives names such as Level2Seed3; a test name may hold only letters,
                             // digits and underscores.
                             return fmt::format("Level{}Seed{}", std::get<0>(each.param), std::get<1>(each.param));
                         });

/// Watches soldiers through a mission, which takes them away when it ends.
struct Fallen {
    // The parameter hides the member of the same name and has been moved from, so the size is
    // taken through this. The hook keeps a pointer to this object, which must therefore stay in
    // place while frames run, and it replaces whatever hook the driver had.
    Fallen(Driver& game, List<Ref<DisableplayerAI>> soldiers)
        : soldiers(std::move(soldiers)), fell(this->soldiers.size()) {
        game.on_frame = [this] {
            // A mark is only ever set, so a soldier seen fallen still counts after his reference
            // has gone empty.
            for (std::size_t i = 0; i < fell.size(); ++i)
                if (this->soldiers[i] && this->soldiers[i]->Isdestroyed) fell[i] = true;
        };
    }
    bool all() const { return std::count(fell.begin(), fell.end(), true) == long(fell.size()); }

    // Declared before the marks because members are initialised in this order and the marks take
    // their number from this list.
    List<Ref<DisableplayerAI>> soldiers;
    std::vector<bool> fell;
};

/// An unaware soldier ahead of the player, and `aside` to his right, facing away from him.
Ref<DisableplayerAI> soldier_ahead(Outfit outfit, float distance, float aside = 0) {
    const Object& player = Player::Mee->object();
    // He gets the player's own rotation and so turns his back to him; a negative aside puts him to
    // the left.
    Object& soldier =
        scenes::spawn(soldier_template(outfit),
                      player.position() + player.forward() * distance + player.right() * aside, player.rotation());
    soldier.get<MoveAI>()->Stayhere = true;
    return soldier.get<DisableplayerAI>();
}

// The raider stands alone, about 7 units from the nearer rifleman, while the two riflemen are only
// about 1.4 apart. That gives the knife a single target and the bomb a pair.
TEST(Mission, AutoplayerThrowsAKnifeAtOneAndABombAtTwo) {
    Driver game;
    begin_mission(game, 1);
    settings::set_int(Upgradepage::Knifesavailable, 1);
    settings::set_int(Upgradepage::Bombsavailable, 1);
    // The counts were changed after the mission had begun, so the controls have to read them
    // again.
    UIcontrol::Mee->Checkvalues();
    const Fallen watched(game, {soldier_ahead(Outfit::raider, 11, -4), soldier_ahead(Outfit::rifleman, 10, 3),
                                soldier_ahead(Outfit::rifleman, 11, 4)});
    game.wait(0.5f);
    EXPECT_EQ(play_mission(game), "Levelcomplete");
    EXPECT_EQ(settings::get_int(Upgradepage::Knifesavailable), 0);
    EXPECT_EQ(settings::get_int(Upgradepage::Bombsavailable), 0);
    EXPECT_GE(settings::get_int(Upgradepage::Totalsilentkills), 1);
    EXPECT_TRUE(watched.all());
}

TEST(Mission, AutoplayerTakesDownASoldierAtHand) {
    Driver game;
    begin_mission(game, 1);
    const Fallen watched(game, {soldier_ahead(Outfit::heavy, 3.5f)});
    game.wait(0.5f);
    EXPECT_EQ(play_mission(game), "Levelcomplete");
    EXPECT_TRUE(watched.all());
    EXPECT_GE(settings::get_int(Upgradepage::Totalsilentkills), 1);
}

// Nothing is touched after the rise, so the mission must end by itself within 200 seconds.
TEST(Mission, APlayerWhoOnlyStandsUpLoses) {
    Driver game;
    begin_mission(game, 1);
    game.tap("Dock");
    game.until_scene("Levelcomplete", 200);
    EXPECT_EQ(Checklevelstatus::Showgroup, "Levelfail");
}

TEST(Mission, AfterALoudShotCoverStopsEveryBulletButStandingIsDeath) {
    Driver game;
    begin_mission(game, 1);
    // Rises, fires and takes cover again, with time for each move to finish.
    for (const char* button : {"Dock", "Fire", "Dock"}) {
        game.tap(button);
        game.wait(2.1f);
    }
    // Taken only once he is back in cover, as he may have been hit while standing; from here on
    // not one point may be lost.
    const float health = Player::Mee->Health;
    game.wait(40);
    EXPECT_EQ(Player::Mee->Health, health);

    game.tap("Dock");
    game.until([] { return Player::Mee->Isplayerdead; }, 90, "his death");
    game.until_scene("Levelcomplete", 5);
    EXPECT_EQ(Checklevelstatus::Showgroup, "Levelfail");
}

TEST(Mission, ATapOnAMarkerRunsToThatCoverButADragDoesNot) {
    Driver game;
    begin_mission(game, 1);
    Object& point = game.object("Coverpoint");
    const Vec3 start = Player::Mee->object().position();
    const Vec2 marker = sight::touch_place_of(point).value();
    // The drag ends exactly on the marker after only a hundredth of the screen's width, so it is
    // the movement and not the place that must rule it out.
    game.drag(marker + Vec2{0.01f, 0}, marker, 0.2f);
    game.wait(1);
    EXPECT_TRUE(is_near(Player::Mee->object().position(), start, 0.1f));

    game.tap(point);
    game.wait(5);
    EXPECT_FALSE(Player::Mee->Isrunning);
    // He stops one unit short of the point, on the near side.
    EXPECT_TRUE(is_near(Player::Mee->object().position(), point.position() - axis::forward, 0.3f));
}

}  // namespace
