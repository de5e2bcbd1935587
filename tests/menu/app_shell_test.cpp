/*
 * Exercises the app object and the exit page against stored settings, a replaced wall clock and
 * simulated input. Most tests of the app object store their settings first and then call
 * start_app_object, because the counts, the defaults and the free-lives check are read back right
 * after its single frame. Tests that need real scenes open them through Driver and deliver
 * messages as the native layer would. The exit panel tests build a small hierarchy by hand, and
 * their fixture opens the panel before the test body runs.
 */
#include "menu/gameconfigs2015.h"

#include <climits>

#include "menu/exitpage.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/device/wall_clock.h"
#include "platform/input/feed.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "playtest/driver.h"
#include "support/support.h"

namespace {

// The fixed present of these tests: hours_ago counts back from it, so the age of a grant does not
// depend on when the tests run.
const double launch = *wall_clock::from_text("2030-01-31 12:00:00");

// Settings must be stored before this call, since the tests expect the object to have acted on
// them by the end of the frame run here. The clock is replaced before the object exists, so it
// cannot see the real time.
GameConfigs2015& start_app_object() {
    wall_clock::replace([] { return launch; });
    auto& shell = scenes::create(GameConfigs2015::receiver_name).add<GameConfigs2015>();
    run_frames(1);
    return shell;
}

TEST(AppObject, AFirstRunIsCountedAndGetsItsDefaults) {
    start_app_object();
    // The flag describes this run and stays true, while the stored text already says false for the
    // next one.
    EXPECT_TRUE(GameConfigs2015::isNewUser);
    EXPECT_EQ(settings::get_text("newuser"), "false");
    EXPECT_EQ(settings::get_int("gameOpenCount"), 1);
    EXPECT_EQ(settings::get_int("fbloginandinvite"), 1);
    // The fallback of -1 differs from all four expected values, so a key that was never written
    // fails too, even Distanceata with its 0.
    for (auto [key, value] : {std::pair{"Distanceata", 0}, {"CoinsEarned", 10}, {"Keys", 3}, {"missionsUnlocked", 1}})
        EXPECT_EQ(settings::get_int(key, -1), value) << key;
}

TEST(AppObject, ALaterRunCountsOnAndKeepsWhatIsStored) {
    settings::set_text("newuser", "false");
    settings::set_int("gameOpenCount", 4);
    settings::set_int("fbloginandinvite", 7);
    // 55 differs from the first run's 10, so defaults written over the stored value would show.
    settings::set_int("CoinsEarned", 55);
    start_app_object();
    EXPECT_FALSE(GameConfigs2015::isNewUser);
    EXPECT_EQ(settings::get_int("gameOpenCount"), 5);
    EXPECT_EQ(settings::get_int("fbloginandinvite"), 8);
    EXPECT_EQ(settings::get_int("CoinsEarned"), 55);
}

// Adding one to INT_MAX would overflow, so a counter at the top has to stay there. Because newuser
// is not stored, this also shows that a first run builds on counts it finds.
TEST(AppObject, CountsStopAtTheTopOfTheRange) {
    settings::set_int("gameOpenCount", INT_MAX);
    settings::set_int("fbloginandinvite", INT_MAX);
    start_app_object();
    EXPECT_EQ(settings::get_int("gameOpenCount"), INT_MAX);
    EXPECT_EQ(settings::get_int("fbloginandinvite"), INT_MAX);
}

// One stored grant of free lives and whether it survives a start. The limit is in hours, and none
// leaves the key out. What a missing limit means depends on version_stored: without a version a
// grant 3 hours old stays, with one a grant 0.1 hours old ends.
struct Window {
    const char* name;
    std::string granted;
    std::optional<float> limit;
    bool version_stored;
    bool stays;
};

using FreeLivesWindow = testing::TestWithParam<Window>;

TEST_P(FreeLivesWindow, EndsOnceItsHoursHavePassed) {
    const Window& window = GetParam();
    settings::set_text("GivenLives", window.granted);
    if (window.limit) settings::set_real("Limit", *window.limit);
    if (window.version_stored) settings::set_real("QuimbleCurrentVersion", 2.1f);
    start_app_object();
    // The two keys stay or go together. OldInstallGetsADay stores no Limit, so finding one
    // afterwards means that the start wrote it.
    EXPECT_EQ(settings::has("GivenLives"), window.stays);
    EXPECT_EQ(settings::has("Limit"), window.stays);
}

// Takes fractions of an hour: 23 + 59 / 60.0 lies one minute short of 24. Written as 59 / 60, the
// division would give 0 and the grant would be a whole hour younger.
const auto hours_ago = [](double hours) { return wall_clock::to_text(launch - hours * 3600); };

// JustOver is exactly 24 hours old and ends, so the limit itself already lies outside the window.
// A time that cannot be read ends the grant as well.
INSTANTIATE_TEST_SUITE_P(Windows, FreeLivesWindow,
                         testing::Values(Window{"OneMinuteLeft", hours_ago(23 + 59 / 60.0), 24, true, true},
                                         Window{"JustOver", hours_ago(24), 24, true, false},
                                         Window{"LongOver", hours_ago(30), 24, true, false},
                                         Window{"OldInstallGetsADay", hours_ago(3), std::nullopt, false, true},
                                         Window{"NoLimitEndsAtOnce", hours_ago(0.1), std::nullopt, true, false},
                                         Window{"Unreadable", "tomorrow", 24, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AppObject, LooksAtTheFirstReferrerOnly) {
    auto& shell = start_app_object();
    // This referrer is not kept, yet it uses up the one look, so the next one is ignored although
    // a fresh object would store it.
    shell.myreferrer("ab");
    shell.myreferrer("campaign-7");
    EXPECT_FALSE(settings::has("sentref"));
    EXPECT_EQ(GameConfigs2015::myrefff, "");
}

TEST(AppObject, AnswersOnlyTheNativeLayersOwnMessages) {
    Driver game;
    game.open("Menu");
    EXPECT_TRUE(device::deliver_native("myreferrer", "campaign-7"));
    EXPECT_EQ(settings::get_text("sentref"), "campaign-7");
    // The result only says that the message was taken. Yes and yes are both taken, but just the
    // lower-case one stores rated.
    EXPECT_TRUE(device::deliver_native("OnRateClicked", "Yes"));
    EXPECT_FALSE(settings::has("rated"));
    EXPECT_TRUE(device::deliver_native("OnRateClicked", "yes"));
    EXPECT_EQ(settings::get_text("rated"), "true");
    for (const char* notice : {"onMenuPageAdEvent", "moreGames", "fbdone", "trythis"})
        EXPECT_TRUE(device::deliver_native(notice, "")) << notice;
    EXPECT_FALSE(device::deliver_native("Checkhealth", "100"));
    EXPECT_FALSE(device::deliver_native("LoadMenu", ""));
}

TEST(AppObject, IsMadeOncePerRunAndOutlivesEveryScene) {
    Driver game;
    game.open("Menu");
    // Held as Refs so that the checks at the end fail both when an object was destroyed and when
    // another took its place.
    const Ref<GameConfigs2015> first = GameConfigs2015::mee;
    const Ref<ExitPage> exit = ExitPage::Obj;
    for (const char* scene : {"LEVEL1", "Menu", "Loading", "Menu"}) {
        game.open(scene);
        game.wait(0.5f);
        EXPECT_EQ(scenes::all<GameConfigs2015>().size(), 1u) << scene;
        EXPECT_EQ(scenes::all<ExitPage>().size(), 1u) << scene;
    }
    EXPECT_TRUE(first && GameConfigs2015::mee == first);
    EXPECT_TRUE(exit && ExitPage::Obj == exit);
    // Coming back to the menu must not count as another launch.
    EXPECT_EQ(settings::get_int("gameOpenCount"), 1);
}

}  // namespace

namespace {

/// The exit panel with its two buttons, opened.
class ExitPanel : public testing::Test {
protected:
    // The parts are made and linked inside one assemble call, so they are in place before the
    // first frame and before showNewExitQd needs them.
    ExitPanel() {
        scenes::assemble([] {
            Object& host = scenes::create("ExitPage");
            auto& page = host.add<ExitPage>();
            page.newExitBG = host.add_child("newExitBG");
            page.ExitImg = host.add_child("ExitImg");
            for (const char* name : {"ExtiYes", "ExitNo"}) page.newExitBG->add_child(name).add<onMouseDownFun>();
        });
        run_frames(1);
        ExitPage::Obj->showNewExitQd();
    }

    // Works only for the two names added in the constructor, ExtiYes and ExitNo, spelled exactly
    // so.
    onMouseDownFun& button(const char* name) { return *ExitPage::Obj->newExitBG->child(name)->get<onMouseDownFun>(); }
};

TEST_F(ExitPanel, NoClosesAMomentAfterThePress) {
    EXPECT_TRUE(ExitPage::Obj->newExitBG->active());
    // Calls the action itself, without the touch and the delay that go before it in a real press.
    button("ExitNo").AfterClick();
    EXPECT_FALSE(ExitPage::Obj->newExitBG->active());
    run_seconds(0.3f);
    EXPECT_EQ(ExitPage::Obj->ExitImg->local_scale().x, 0);
    EXPECT_FALSE(device::quitting());
}

/// A press on "ExitNo": a punch and the close a moment later, or, with the press switched off, the close at once.
TEST_F(ExitPanel, APressActsByTheButtonsName) {
    // The camera stands ten units in front of the button, so a touch at the middle of the screen
    // meets the collider added below.
    scenes::create("camera", {0, 0, -10}).add<Camera>();
    Object& no = *ExitPage::Obj->newExitBG->child("ExitNo");
    no.add<BoxCollider>(Vec3(1));
    for (const bool punched : {true, false}) {
        SCOPED_TRACE(punched ? "press on" : "press off");
        // The round before has closed the panel, so it must be opened again for this one.
        ExitPage::Obj->showNewExitQd();
        button("ExitNo").EnablePress = punched;
        input::feed_touch(0, screen::size() / 2.0f);
        input::feed_lift(0);
        run_frames(3);
        EXPECT_EQ(ExitPage::Obj->newExitBG->active(), punched);
        EXPECT_EQ(no.local_scale() != Vec3(1), punched);
        run_seconds(0.3f);
        EXPECT_FALSE(ExitPage::Obj->newExitBG->active());
        // Lets the button's scale settle back to 1, which the round without a punch compares
        // against.
        run_seconds(0.5f);
    }
}

TEST_F(ExitPanel, YesQuits) {
    button("ExtiYes").AfterClick();
    EXPECT_TRUE(device::quitting());
    // Takes the request back so that it does not outlast the test.
    device::cancel_quit();
}

}  // namespace
