/*
 * Plays the two tutorial scenes through a simulated player. One group of tests runs them from
 * start to menu under several seeds, with and without random touches before the automatic player
 * takes over. The other group goes through the steps by hand on several screen shapes, and checks
 * at each stop which control can be touched and where the arrow points. The steps build on one
 * another, so a check holds only after the taps before it.
 */
#include <fmt/core.h>

#include "enemies/disableplayerai.h"
#include "enemies/moveai.h"
#include "flow/uicontrol.h"
#include "platform/device/settings.h"
#include "platform/scene/scenes.h"
#include "player/meleeclick.h"
#include "player/player.h"
#include "playtest/autoplayer/close_quarters.h"
#include "playtest/autoplayer/tutorial_player.h"
#include "playtest/monkey.h"
#include "presentation/level1help.h"
#include "presentation/level2help.h"
#include "support/support.h"

namespace {

/// Plays on from wherever random touches have left a tutorial, to the scene that it leads to.
void finish(Driver& game, std::string_view tutorial, const std::string& next) {
    // Random touches may already have completed the tutorial. Then there is nothing left to play,
    // and only the wait for the next scene remains.
    if (scenes::current() == tutorial) {
        EXPECT_EQ(play_tutorial(game), next);
    }
    game.until_scene(next, 10);
}

using TutorialsBySeed = testing::TestWithParam<int>;

TEST_P(TutorialsBySeed, AFreshInstallPlaysBothToTheMenuAndKeepsWhatIsLeftOfTheStocks) {
    Driver game({.seed = GetParam()});
    game.until_scene("Helplevel1");
    EXPECT_EQ(play_tutorial(game), "Helplevel2");
    EXPECT_EQ(settings::get_text("Isnotshown"), "false");
    game.until_scene("Helplevel2", 5);
    // The static pointer must be empty once its scene has gone, or the next scene would find a
    // tutorial that no longer exists.
    EXPECT_FALSE(Level1help::Mee);
    EXPECT_EQ(play_tutorial(game), "Menu");
    EXPECT_EQ(settings::get_text("Isnotshown"), "true");
    EXPECT_EQ(settings::get_int("Knifesavailable"), 2);
    EXPECT_EQ(settings::get_int("Medikitavailable"), 0);

    game.until_scene("Menu", 5);
    EXPECT_FALSE(Level2help::Mee);
    EXPECT_EQ(Player::Availableinitialhealth, 100);
}

/// Random touches, missed taps and touches ahead of the captions leave a way on.
TEST_P(TutorialsBySeed, RandomTouchesLeaveAWayOn) {
    Driver game({.seed = GetParam()});
    game.until_scene("Helplevel1");
    monkey(game, 30);
    finish(game, "Helplevel1", "Helplevel2");
    monkey(game, 30);
    finish(game, "Helplevel2", "Menu");
}

// Range leaves out its end, so the seeds are 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(, TutorialsBySeed, testing::Range(1, 4),
                         [](const auto& each) { return fmt::format("Seed{}", each.param); });

class TutorialsOnScreen : public testing::TestWithParam<Vec2> {
protected:
    Driver game{{.size = GetParam()}};

    /// The tip of a step's arrow lies just beyond the edge of what it points at.
    void expect_pointing(std::string_view arrow, Object& target) {
        const auto tip = sight::place_of(*sight::find(std::string(arrow) + "/Turn"));
        const auto place = sight::place_of(target);
        ASSERT_TRUE(tip && place) << arrow << " and " << target.name << " are not both on screen";
        EXPECT_TRUE(sight::is_shown(arrow)) << arrow;
        // Places are fractions of the screen, so x is scaled by the aspect ratio to measure both
        // axes in screen heights. At 1600 by 720 a gap of 0.05 in x counts as 0.11, and the same
        // limits suit all shapes.
        const Vec2 in_heights = (*tip - *place) * Vec2(GetParam().x / GetParam().y, 1);
        EXPECT_GT(glm::length(in_heights), 0.04f) << arrow << " covers " << target.name;
        EXPECT_LT(glm::length(in_heights), 0.2f) << arrow << " is far from " << target.name;
    }
    void expect_pointing(std::string_view arrow, std::string_view control) {
        expect_pointing(arrow, *sight::find(control));
    }

    template <class Help>
    void until_step(int step) {
        // Mee is tested first because it can be null. The count must match exactly: if it has
        // already gone past the step, the wait runs into its 15 seconds and fails.
        game.until([step] { return Help::Mee && Help::Mee->Helpcount == step; }, 15, fmt::format("step {}", step));
    }
};

/// Each step brings in its one control with its arrow; the dimmer covers the rest.
TEST_P(TutorialsOnScreen, TheFirstPointsAtEachControlInTurn) {
    game.until_scene("Helplevel1");
    until_step<Level1help>(1);
    EXPECT_FALSE(sight::touch_place_of(*sight::find("Dock")));
    // Within the first seconds a swipe is not yet taken as done.
    game.drag({0.5f, 0.5f}, {0.55f, 0.5f}, 0.3f);
    EXPECT_EQ(Level1help::Mee->Helpcount, 1);

    game.wait(2);
    game.drag({0.55f, 0.5f}, {0.5f, 0.5f}, 0.3f);
    game.wait(1);
    EXPECT_EQ(Level1help::Mee->Helpcount, 2);
    expect_pointing("Arrow1", "Dock");
    EXPECT_TRUE(sight::is_shown("Tutorialdimmer"));
    EXPECT_FALSE(sight::touch_place_of(*sight::find("Zoom")));

    game.tap("Dock");
    game.wait(2);  // rising takes 0.8 s, and the buttons wait a second more
    EXPECT_EQ(Level1help::Mee->Helpcount, 3);
    expect_pointing("Arrow2", "Zoom");
    EXPECT_FALSE(sight::touch_place_of(*sight::find("Dock")));

    game.tap("Zoom");
    game.wait(1.5f);
    EXPECT_EQ(Level1help::Mee->Helpcount, 4);
    expect_pointing("Arrow3", "Fire");
    EXPECT_FALSE(sight::touch_place_of(*sight::find("Zoom")));
    // The caption of the step before must be gone, not merely covered by the new one.
    for (const auto& text : sight::shown_texts()) EXPECT_NE(text, "TAP THE SCOPE TO ZOOM IN");
}

/// The arrows follow the knife's target, the cover and the soldier to take down; a missed take-down is offered again.
TEST_P(TutorialsOnScreen, TheSecondPointsAtEachTargetAndOffersAMissedTakeDownAgain) {
    game.open("Helplevel2");
    until_step<Level2help>(1);
    game.until_touchable("Medikit", 2);
    expect_pointing("Arrow0", "Medikit");
    // The cover is tapped two steps too early on purpose; the soldier must stay where he is and
    // the medikit step must go on.
    game.tap("Coverpoint");
    game.wait(0.5f);
    EXPECT_FALSE(Player::Mee->Isrunning) << "a run before the knife's step";
    EXPECT_FALSE(sight::touch_place_of(*sight::find("Dock")));

    game.tap("Medikit");
    game.wait(1);
    EXPECT_EQ(Player::Mee->Health, 100);
    expect_pointing("Arrow1", "Checkknifes");

    game.tap("Checkknifes");
    game.wait(1);
    until_step<Level2help>(3);
    Ref<Object> knife_target;
    // The target is looked up by what can be touched now, not by name. If several icons qualify,
    // the last one is used.
    for (const auto& soldier : scenes::all<DisableplayerAI>())
        if (sight::touch_place_of(*soldier->Knifeicon)) knife_target = soldier->Knifeicon;
    ASSERT_TRUE(knife_target) << "no soldier can be aimed at";
    expect_pointing("Arrow2", *knife_target);

    game.tap(*knife_target);
    until_step<Level2help>(4);
    game.until_touchable("Coverpoint", 2);  // once the knife's camera is done
    expect_pointing("Arrow3", *Level2help::Mee->Canmoveobj);

    game.tap(*Level2help::Mee->Canmoveobj);
    until_step<Level2help>(5);
    game.until(is_take_down_offered, 5, "the take-down");
    game.wait(0.7f);
    expect_pointing("Arrow4", "Melee");

    const auto& needle = *UIcontrol::Mee->Rotateparent->get<Meleeclick>();
    // A tap while the count is 0 is a sure miss, which the next lines depend on.
    game.until([&] { return needle.Hitcount == 0; }, 2, "the needle off the zone");
    game.tap("Melee");
    // The offer has to vanish first. Otherwise the wait after this one would be met at once by the
    // old offer and prove nothing.
    game.until([] { return !is_take_down_offered(); }, 2, "the failed take-down");
    game.until(is_take_down_offered, 15, "the take-down offered again");
    EXPECT_FALSE(MoveAI::Isattacking);
    EXPECT_EQ(Level2help::Mee->Helpcount, 5);
    EXPECT_EQ(play_tutorial(game), "Menu");
}

// The shapes are 4:3, 16:9 and 20:9.
INSTANTIATE_TEST_SUITE_P(, TutorialsOnScreen, testing::Values(Vec2{1024, 768}, Vec2{1280, 720}, Vec2{1600, 720}),
                         [](const auto& each) { return fmt::format("{}x{}", each.param.x, each.param.y); });

}  // namespace
