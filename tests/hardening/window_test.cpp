#include <SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "levelmap/levelselection.h"
#include "missions/begin_mission.h"
#include "platform/device/desktop.h"
#include "platform/render/screen.h"
#include "player/gun.h"
#include "player/weaponmanager.h"
#include "playtest/sight.h"

namespace {

/// The game with the window's events coming in as the system sends them.
struct Window : testing::Test {
    Driver game;

    Window() { SDL_InitSubSystem(SDL_INIT_EVENTS); }
    ~Window() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    static void send(SDL_Event event) { SDL_PushEvent(&event); }
    static void send_window(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        send(event);
    }
    /// A finger on the object's place, in the window's fractions from its top left as the system gives them.
    void send_finger(Uint32 type, SDL_FingerID finger, std::string_view object) {
        const auto place = sight::touch_place_of(game.object(object));
        ASSERT_TRUE(place) << object << " can't be touched";
        const Rect area = screen::area();
        const Vec2 in_window = (*place * screen::size() + Vec2(area.x, area.y)) / screen::window_size();
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = finger;
        event.tfinger.x = in_window.x;
        event.tfinger.y = 1 - in_window.y;
        send(event);
    }
    /// Takes in what the system sent, then runs the game for a while.
    desktop::WindowState run(float duration) {
        const desktop::WindowState state = desktop::pump_events();
        game.wait(duration);
        return state;
    }

    static Gun& gun() { return *Weaponmanager::Mee->Weapons[Weaponmanager::Changedweaponnumber]->get<Gun>(); }
    /// Up from cover with the assault gun, which fires for as long as the button is held, and once fired.
    void ready_to_fire() {
        begin_mission(game);
        for (const char* button : {"Dock", "Swap", "Dock"}) {
            game.tap(button);
            game.wait(2.2f);
        }
        ASSERT_EQ(Weaponmanager::Changedweaponnumber, 1);
        game.hold(game.object("Fire"), 1);  // the first touch brings the gun up
        game.wait(1);
    }
    /// Holds the fire button by a finger of the system's; checks that the gun fires.
    void hold_fire() {
        const int before = gun().bulletsLeft;
        send_finger(SDL_FINGERDOWN, 7, "Fire");
        run(1);
        ASSERT_LT(gun().bulletsLeft, before) << "the held button fires";
    }
    void expect_no_fire(const char* after) {
        const int before = gun().bulletsLeft;
        run(1);
        EXPECT_EQ(gun().bulletsLeft, before) << after;
    }
};

TEST_F(Window, LosingTheFocusWithAFingerDownLetsGoOfItAndTheNextTouchWorks) {
    ready_to_fire();
    hold_fire();
    send_window(SDL_WINDOWEVENT_FOCUS_LOST);
    expect_no_fire("the focus is lost");
    // The system may still tell of that finger's lift, or its moves, after the focus came back.
    send_window(SDL_WINDOWEVENT_FOCUS_GAINED);
    send_finger(SDL_FINGERMOTION, 7, "Fire");
    send_finger(SDL_FINGERUP, 7, "Fire");
    expect_no_fire("a late lift");
    hold_fire();
}

TEST_F(Window, AMinimisedGameStandsStillAndComesBackWithNoFingerDown) {
    ready_to_fire();
    hold_fire();
    send_window(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_EQ(desktop::pump_events(), desktop::WindowState::minimised);
    EXPECT_EQ(desktop::pump_events(), desktop::WindowState::minimised) << "until it is restored";
    send_window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_EQ(run(0), desktop::WindowState::shown);
    expect_no_fire("the window is restored");
    hold_fire();
}

TEST_F(Window, ClosingItEndsTheLoop) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    send(quit);
    EXPECT_EQ(desktop::pump_events(), desktop::WindowState::closed);
}

/// On the map, with the first level's popup closed, or open as the map opens it by itself a little later.
struct OnTheMap : Window, testing::WithParamInterface<bool> {
    void open_map() {
        settings::set_text("Isnotshown", "true");
        game.until_scene("Menu");
        game.until_touchable("Contract");
        game.wait(2);
        game.tap("Contract");
        game.until_touchable("Level1");
        if (GetParam()) {
            game.until([] { return Levelselection::Mee->Islevelopened; }, 10, "the first level's popup");
        }
        game.wait(1);
    }
};

// The map and the pages of guns and shops act when a finger is lifted.
TEST_P(OnTheMap, AFingerTakenAwayWithTheFocusTapsNothingAndTheNextTapWorks) {
    open_map();
    const bool open = GetParam();
    ASSERT_EQ(Levelselection::Mee->Islevelopened, open);
    send_finger(SDL_FINGERDOWN, 5, "Level1");
    run(0.1f);
    send_window(SDL_WINDOWEVENT_FOCUS_LOST);
    run(0.1f);
    send_window(SDL_WINDOWEVENT_FOCUS_GAINED);
    send_finger(SDL_FINGERUP, 5, "Level1");
    run(1);
    EXPECT_EQ(Levelselection::Mee->Islevelopened, open);

    send_finger(SDL_FINGERDOWN, 6, "Level1");
    send_finger(SDL_FINGERUP, 6, "Level1");
    run(1);
    EXPECT_EQ(Levelselection::Mee->Islevelopened, !open) << "a tap on the icon opens or closes its popup";
}

INSTANTIATE_TEST_SUITE_P(Window, OnTheMap, testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "PopupOpen" : "PopupClosed"); });

struct Resized : Window, testing::WithParamInterface<Vec2> {};

TEST_P(Resized, ATouchLandsOnTheButtonUnderItBetweenTheBars) {
    settings::set_text("Isnotshown", "true");
    game.until_scene("Menu");
    game.until_touchable("Contract");
    game.wait(2);
    // What the display takes from a resized window; the scene keeps its shape between bars until the next load.
    screen::set_window_size(GetParam());
    send_window(SDL_WINDOWEVENT_SIZE_CHANGED);
    send_finger(SDL_FINGERDOWN, 3, "Contract");
    send_finger(SDL_FINGERUP, 3, "Contract");  // a quick click comes in one go
    run(3);
    EXPECT_EQ(Levelselection::Mee->Presenscene, "Levelselection");
}

INSTANTIATE_TEST_SUITE_P(Window, Resized, testing::Values(Vec2(2560, 720), Vec2(1280, 1440), Vec2(640, 360)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
