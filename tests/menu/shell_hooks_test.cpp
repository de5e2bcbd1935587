/*
 * Checks small hooks around the app object and the exit page: closing popups, the delayed video
 * button, the events and the picture address. The parts are built by hand, without opening a game
 * scene.
 */
#include "menu/exitpage.h"
#include "menu/gameconfigs2015.h"
#include "platform/physics/collider.h"
#include "platform/scene/scenes.h"
#include "support/support.h"

namespace {

/// The invite panel's host, with a popup and its close button.
class Popups : public testing::Test {
protected:
    // Each call builds a new set of objects, so a test can compare both kinds of popup. The fields
    // are linked inside assemble, before the frame that follows.
    ClosePopup& close_button(bool request) {
        ClosePopup* button = nullptr;
        scenes::assemble([&] {
            Object& host = scenes::create("ExitPage");
            auto& page = host.add<ExitPage>();
            page.ExitImg = host.add_child("ExitImg");
            Object& popup = scenes::create("Popup");
            button = &popup.add_child("Close").add<ClosePopup>();
            button->Popup = popup;
            button->ScrollCamera = scenes::create("Scrolling");
            button->IsRequestPopup = request;
        });
        run_frames(1);
        return *button;
    }
};

TEST_F(Popups, ARequestPopupIsRemovedAndAnyOtherSlidesAway) {
    ClosePopup& other = close_button(false);
    const Ref<Object> popup = other.Popup, scrolling = other.ScrollCamera;
    other.HidePopup();
    run_seconds(1);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->active());
    EXPECT_NEAR(popup->position().y, 30, 1e-3f);
    EXPECT_FALSE(scrolling->active());

    ClosePopup& closing = close_button(true);
    // The button is a child of the popup and goes with it, so closing.Popup cannot be read after
    // the removal. This Ref outlives both and turns false.
    const Ref<Object> request = closing.Popup;
    closing.HidePopup();
    run_seconds(1);
    EXPECT_FALSE(request);
}

TEST(VideoButton, IsOfferedTwentySecondsLater) {
    onMouseDownFun* button = nullptr;
    BoxCollider* box = nullptr;
    scenes::assemble([&] {
        button = &scenes::create("Invite").add<onMouseDownFun>();
        Object& video = scenes::create("VideoBtn");
        box = &video.add<BoxCollider>(Vec3{1, 1, 0.1f});
        box->set_enabled(false);
        button->VideoBTn = video;
    });
    run_frames(1);
    button->run(button->enabledVideobtn());
    // At 19.5 seconds the button is still off and at 20.5 it is on, which brackets the twenty
    // seconds.
    run_seconds(19.5f);
    EXPECT_FALSE(box->enabled());
    run_seconds(1);
    EXPECT_TRUE(box->enabled());
}

TEST(AppObjectHooks, RaiseOnlyWhatTheyName) {
    int updates = 0, skips = 0;
    GameConfigs2015::UpdateXMLEvent.add([&] { ++updates; });
    const auto token = GameConfigs2015::CheckSkipLevelEvent.add([&] { ++skips; });
    // Passing false does not hold the event back: the listener still has to be called once.
    GameConfigs2015::ShouldUpdateXML(false);
    GameConfigs2015::SetSkipLevel();
    // Once its token is removed, the listener misses the second SetSkipLevel, so skips stays at 1.
    GameConfigs2015::CheckSkipLevelEvent.remove(token);
    GameConfigs2015::SetSkipLevel();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(skips, 1);
}

TEST(AppObjectHooks, NameAGamesPictureByItsSecondPiece) {
    GameConfigs2015::MoreGamesPngLocation = "https://example.org/png/";
    // The text is split at the slashes and its second piece names the file, so store/racer/extra
    // gives racer.jpg. Without a slash there is no second piece, and only the ending is left.
    EXPECT_EQ(GameConfigs2015::getPngUrl("store/racer/extra"), "https://example.org/png/racer.jpg");
    EXPECT_EQ(GameConfigs2015::getPngUrl("racer"), "https://example.org/png/.jpg");
}

}  // namespace
