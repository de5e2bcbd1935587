#include <fmt/core.h>

#include "platform/device/settings.h"
#include "platform/scene/scenes.h"
#include "playtest/autoplayer/tutorial_player.h"
#include "playtest/monkey.h"
#include "presentation/level1help.h"
#include "support/support.h"

namespace {

/// Plays on from wherever random touches have left a tutorial, to the scene that it leads to.
void finish(Driver& game, std::string_view tutorial, const std::string& next) {
    if (scenes::current() == tutorial) {
        EXPECT_EQ(play_tutorial(game), next);
    }
    game.until_scene(next, 10);
}

using TutorialsBySeed = testing::TestWithParam<int>;

TEST_P(TutorialsBySeed, AFreshInstallIsLedFromTheFirstToTheSecond) {
    Driver game({.seed = GetParam()});
    game.until_scene("Helplevel1");
    EXPECT_EQ(play_tutorial(game), "Helplevel2");
    game.until_scene("Helplevel2", 5);
    EXPECT_FALSE(Level1help::Mee);
    EXPECT_EQ(settings::get_text("Isnotshown"), "false");
}

/// Random touches, missed taps and touches ahead of the captions leave a way on.
TEST_P(TutorialsBySeed, RandomTouchesLeaveAWayOn) {
    Driver game({.seed = GetParam()});
    game.until_scene("Helplevel1");
    monkey(game, 30);
    finish(game, "Helplevel1", "Helplevel2");
}

INSTANTIATE_TEST_SUITE_P(, TutorialsBySeed, testing::Range(1, 4),
                         [](const auto& each) { return fmt::format("Seed{}", each.param); });

/// How far the tip of a step's arrow may lie from its control's edge, in screen heights.
constexpr float pointing_gap = 0.08f;

void expect_pointing(std::string_view arrow, std::string_view control) {
    const auto tip = sight::place_of(*sight::find(arrow));
    const auto target = sight::touch_place_of(*sight::find(control));
    ASSERT_TRUE(tip && target) << arrow << " and " << control << " are not both on screen";
    EXPECT_GT(tip->y, target->y) << arrow;
    EXPECT_LT(tip->y - target->y, pointing_gap + 0.2f) << arrow;
    EXPECT_NEAR(tip->x, target->x, 0.02f) << arrow;
    EXPECT_TRUE(sight::is_shown(arrow)) << arrow;
}

using FirstTutorialOnScreen = testing::TestWithParam<Vec2>;

/// Each step brings in its one control with its arrow, on every screen shape; the dimmer covers the rest.
TEST_P(FirstTutorialOnScreen, EachStepPointsAtItsControl) {
    Driver game({.size = GetParam()});
    game.until_scene("Helplevel1");
    game.until([] { return Level1help::Mee && Level1help::Mee->Helpcount == 1; }, 10, "the first step");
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
    for (const auto& text : sight::shown_texts()) EXPECT_NE(text, "TAP THE SCOPE TO ZOOM IN");
}

INSTANTIATE_TEST_SUITE_P(, FirstTutorialOnScreen, testing::Values(Vec2{1024, 768}, Vec2{1280, 720}, Vec2{1600, 720}),
                         [](const auto& each) { return fmt::format("{}x{}", each.param.x, each.param.y); });

}  // namespace
