/*
 * Drives the page of social panels by simulated touches and checks the scales, labels, settings
 * and log lines that follow. The fixture opens the page afresh for each test, and objects are then
 * looked up by name through the driver. Gestures are aimed by projecting an object's position
 * through a camera into screen fractions. Order matters in the scrolling tests: a drag moves an
 * area only after a tab has been tapped, and bounds set on a tab count from the next tap on it.
 */
#include <gmock/gmock.h>

#include "menu/friendpanels.h"
#include "menu/ratepopup.h"
#include "menu/socialbuttons.h"
#include "platform/device/settings.h"
#include "platform/input/button.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/text.h"
#include "platform/scene/scenes.h"
#include "playtest/driver.h"
#include "support/support.h"

namespace {

/// The page of social panels, freshly opened.
class Social : public testing::Test {
protected:
    Social() {
        game.open("Social");
        game.wait(0.2f);
    }

    /// Where an object's centre is on the screen, as fractions from the bottom left.
    Vec2 place_of(std::string_view name) {
        // The projection also yields a depth, which is dropped because a touch needs only x and y.
        const Vec3 at = scenes::find("Socialcamera")->get<Camera>()->world_to_viewport(game.object(name).position());
        return {at.x, at.y};
    }
    // The height is local, so a move of the area's parent does not count as scrolling.
    float area_height(int area) { return game.object("Scrollarea" + std::to_string(area)).local_position().y; }
    // Drags by a fraction of the screen's height, downwards if it is negative. The start is looked
    // up on every call because an earlier drag may have moved the row.
    void drag_friends(float rise) {
        const Vec2 from = place_of("Friend2");
        game.drag(from, from + Vec2(0, rise), 0.5f);
    }

    Driver game;
};

// The panel is looked at twice: right after the tap, still small and tilted with the tint clear,
// and 1.5 seconds later, upright at full size with the tint at 0.75.
TEST_F(Social, RatePopupSwingsInAndDarkensOnceGrown) {
    RatePopup& popup = *RatePopup::Instance();
    Object& panel = game.object("Ratepopup");
    EXPECT_EQ(panel.local_scale().x, 0);
    game.tap("Rategame");
    EXPECT_LT(panel.local_scale().x, 1);
    EXPECT_GT(std::abs(panel.local_angles().z), 1);
    EXPECT_EQ(popup.localTint->color.a, 0);
    game.wait(1.5f);
    EXPECT_TRUE(is_near(panel.local_scale(), {1, 1, 1}));
    EXPECT_NEAR(panel.local_angles().z, 0, 0.5f);
    EXPECT_NEAR(popup.localTint->color.a, 0.75f, 1e-3f);
}

// The first press on the close button comes about 3 seconds after opening and must do nothing, not
// even later: a second afterwards the panel is still at full size.
TEST_F(Social, RatePopupClosesOnlyAfterSixSecondsAndRunsCloseCallbacksOnce) {
    int closes = 0;
    RatePopup::ClosePopupEvent.add([&] { ++closes; });
    Object& panel = game.object("Ratepopup");
    game.tap("Rategame");
    game.wait(3);
    game.tap("Rateclose");
    game.wait(1);
    EXPECT_TRUE(is_near(panel.local_scale(), {1, 1, 1})) << "closed before its time";
    EXPECT_EQ(closes, 0);

    // Brings the time since opening to about 3 + 1 + 2.5 = 6.5 seconds, past the six during which
    // the button is held back.
    game.wait(2.5f);
    game.tap("Rateclose");
    game.wait(1.2f);
    EXPECT_EQ(panel.local_scale().x, 0);
    EXPECT_FALSE(RatePopup::Instance()->localTint->enabled());
    EXPECT_EQ(closes, 1);

    // A second opening offers the close button at once; the callback was for one close only.
    game.tap("Rategame");
    // Far less than six seconds, so a popup that held its button back again would still be open at
    // the end.
    game.wait(1.2f);
    game.tap("Rateclose");
    game.wait(1.2f);
    EXPECT_EQ(panel.local_scale().x, 0);
    EXPECT_EQ(closes, 1);
}

TEST_F(Social, RatingStoresTheAnswerAndCloses) {
    // The second round starts with the answer already stored; rating must store it and close the
    // popup in both cases.
    for (bool stored_before : {false, true}) {
        if (stored_before) settings::set_text("rated", "true");
        game.tap("Rategame");
        game.wait(1.2f);
        game.tap("Ratenow");
        game.wait(1.2f);
        EXPECT_EQ(settings::get_text("rated"), "true");
        EXPECT_EQ(game.object("Ratepopup").local_scale().x, 0);
        settings::remove("rated");
    }
}

TEST_F(Social, TabsSwitchAreasAndRelabelSelectAll) {
    auto& select = *game.object("Selectall").get<SelectAllFriends>();
    const auto& pictures = select.SelectDeselectTextures;
    Object& tab = game.object("Tab1");
    const Vec3 start_scale = tab.local_scale();

    // Touch and lift are separate here so that the pressed size, 0.9 of the normal one, can be
    // seen a frame after the finger lands.
    game.touch(0, place_of("Tab1"));
    game.frame();
    EXPECT_TRUE(is_near(tab.local_scale(), start_scale * 0.9f));
    game.lift(0);
    game.wait(0.4f);
    EXPECT_TRUE(is_near(tab.local_scale(), start_scale));
    EXPECT_FALSE(game.object("Scrollarea0").active());
    EXPECT_TRUE(game.object("Scrollarea1").active());
    EXPECT_EQ(select.SelectText->text, "Select All");
    EXPECT_EQ(game.object("Selectall").get<Sprite>()->picture, pictures[1]);

    game.tap("Tab0");
    EXPECT_TRUE(game.object("Scrollarea0").active());
    EXPECT_FALSE(game.object("Scrollarea1").active());
    EXPECT_EQ(select.SelectText->text, "Deselect All");
    EXPECT_EQ(game.object("Selectall").get<Sprite>()->picture, pictures[0]);

    game.tap("Selectall");
    EXPECT_EQ(log_lines_with("Selecting all"), 1);
    EXPECT_EQ(select.SelectText->text, "Deselect All");

    // The second tab leaves the label at Select All, so the handler called next has a visible
    // change to make.
    game.tap("Tab1");
    select.PopupEventHandler();
    EXPECT_THAT(select.ActiveTwoTabs, testing::ElementsAre(true, true));
    EXPECT_EQ(select.SelectText->text, "DeselectAll");
    EXPECT_EQ(game.object("Selectall").get<Sprite>()->picture, pictures[0]);
}

TEST_F(Social, QuickTabPressesNeverShrinkBelowTheClickScale) {
    Object& tab = game.object("Tab0");
    const Vec3 start_scale = tab.local_scale();
    for (int press = 0; press < 3; ++press) {
        game.tap("Tab0");
        EXPECT_GE(tab.local_scale().x, start_scale.x * 0.9f - 1e-4f);
    }
    game.wait(0.4f);
    EXPECT_TRUE(is_near(tab.local_scale(), start_scale));
}

// Looks one frame after the touch, the moment at which a working tab is already down to 0.9 of its
// size.
TEST_F(Social, TheRequestsTabIgnoresPresses) {
    Object& tab = game.object("Requeststab");
    const Vec3 start_scale = tab.local_scale();
    game.touch(0, place_of("Requeststab"));
    game.frame();
    EXPECT_TRUE(is_near(tab.local_scale(), start_scale));
    game.lift(0);
    EXPECT_TRUE(game.object("Scrollarea0").active());
}

TEST_F(Social, DragScrollsTheShownAreaOnlyWithinItsBounds) {
    drag_friends(0.2f);
    EXPECT_EQ(area_height(0), 0) << "scrolled before any tab was chosen";

    game.tap("Tab0");
    drag_friends(0.2f);
    EXPECT_EQ(area_height(0), 0) << "the tabs hand on no room to scroll";

    // With room to scroll the area follows the finger up to its upper bound, and no further.
    game.object("Tab0").get<TabSelector>()->BoundsInY = {0, 1.5f};
    // The tap hands the tab's new bounds on to the scroll; the one before it handed on the old
    // ones.
    game.tap("Tab0");
    drag_friends(0.1f);
    EXPECT_GT(area_height(0), 0.3f);
    EXPECT_LE(area_height(0), 1.5f);
    // Far more than the room that is left, so the area must stop at 1.5. The drag down after it
    // overshoots the lower bound of 0 in the same way.
    drag_friends(0.4f);
    EXPECT_NEAR(area_height(0), 1.5f, 0.01f);
    drag_friends(-0.9f);
    EXPECT_NEAR(area_height(0), 0, 0.01f);

    // A drag that starts off the area does not take it along when it passes over it.
    const float before = area_height(0);
    const Vec2 off_area{0.02f, 0.5f};
    game.drag(off_area, place_of("Friend2") + Vec2(0, 0.2f), 0.5f);
    // Compared exactly, since not even a small shift is allowed.
    EXPECT_EQ(area_height(0), before);
}

// The bounds and the first tap match those that let the area scroll in the test before, so its
// standing still here is due to the handler. The second tap shows that choosing a tab does not
// bring scrolling back.
TEST_F(Social, AClosedRequestPopupsControllerNoLongerScrolls) {
    game.object("Tab0").get<TabSelector>()->BoundsInY = {0, 1.5f};
    game.tap("Tab0");
    game.object("Friendscroll").get<Scroll>()->CloseRequestPopupHandler();
    game.tap("Tab0");
    drag_friends(0.2f);
    EXPECT_EQ(area_height(0), 0);
}

// Eight rows are added, one of them inactive. The bound counts the seven active ones: (7 - 5) *
// 1.05 = 2.1, where counting the hidden row too would give 3.15.
TEST_F(Social, OpeningAsPopupShowsTheFirstAreaWithRoomForEveryRequestPastFive) {
    Scroll& scroll = *game.object("Friendscroll").get<Scroll>();
    Object& first = game.object("Scrollarea0");
    for (int extra = 0; extra < 7; ++extra) first.add_child("Requestrow").add<Request>();
    first.add_child("Hiddenrow").add<Request>().object().set_active(false);
    // The next lines put the page in the wrong state on purpose, with the other tab chosen, its
    // area shifted and the whole panel 30 up, so that opening has something to correct in each
    // check.
    game.tap("Tab1");
    game.object("Scrollarea1").set_local_position({0, 2, 0});
    game.object("Friendscroll").set_local_position({0, 30, 0});

    scroll.RequestPopupEventHandler();
    EXPECT_TRUE(first.active());
    EXPECT_FALSE(game.object("Scrollarea1").active());
    EXPECT_EQ(game.object("Scrollarea1").local_position(), first.local_position());
    EXPECT_EQ(scroll.ScrollArea.get(), &first);
    EXPECT_NEAR(scroll.BoundsInY.y, 2 * 1.05f, 1e-4f) << "seven requests shown, less the five in view";
    game.wait(0.7f);
    EXPECT_TRUE(is_near(game.object("Friendscroll").position(), {0, 0, 0}));

    // The camera's object goes off at once, while the panel takes its time to slide back to the
    // height of 30 it was opened from.
    scroll.ClosePopupEventHandler();
    EXPECT_FALSE(scroll.ScrollCamera->object().active());
    game.wait(0.7f);
    EXPECT_NEAR(game.object("Friendscroll").position().y, 30, 1e-3f);
}

// The path with slashes picks the tick box inside one row; the last check makes sure that the
// neighbouring row was not ticked along with it.
TEST_F(Social, TickingARowTwiceRestoresIt) {
    Request& request = *game.object("Request1").get<Request>();
    Object& tick = game.object("Request1/Tickbox/Tick");
    for (bool ticked : {true, false}) {
        game.tap("Request1/Tickbox");
        EXPECT_EQ(request.IsSelected, ticked);
        EXPECT_EQ(tick.active(), ticked);
    }
    EXPECT_FALSE(game.object("Request0").get<Request>()->IsSelected);
}

TEST_F(Social, SocialButtons) {
    int asked = 0;
    const auto token = AskLives::AskLifeEvent.add([&] { ++asked; });
    game.tap("Asklives");
    EXPECT_EQ(asked, 1);
    // The callback refers to a local counter, so it has to be removed before the test returns.
    AskLives::AskLifeEvent.remove(token);

    Text& label = *game.object("BtnText").get<Text>();
    EXPECT_EQ(label.text, "Send");
    EXPECT_EQ(LivesHandler::SendAcceptTexture[0], game.object("Sendlives").get<Sprite>()->picture);
    // Each call switches between Send and Accept, while a tap on the button in between leaves the
    // label alone.
    LivesHandler::SetTexture();
    EXPECT_EQ(label.text, "Accept");
    game.tap("Sendlives");
    EXPECT_EQ(label.text, "Accept");
    LivesHandler::SetTexture();
    EXPECT_EQ(label.text, "Send");

    Object& messages = game.object("Messages");
    const float rest = messages.local_scale().x;
    game.tap("Messages");
    // A second tap during the first one's animation must not swallow it: nothing is logged yet,
    // and half a second later both clicks are.
    game.tap("Messages");
    EXPECT_NE(messages.local_scale().x, rest);
    EXPECT_EQ(log_lines_with("Fb messages clicked"), 0);
    game.wait(0.5f);
    EXPECT_EQ(log_lines_with("Fb messages clicked"), 2);
    game.wait(0.5f);
    EXPECT_NEAR(messages.local_scale().x, rest, 1e-3f);
}

}  // namespace
