/*
 * Drives the knife and medikit popups by touch, in the menu and inside a mission, and compares
 * stored cash and stock with the labels and the speed of game time. Each test seeds the settings
 * before the popup opens. In a mission, Checkvalues runs between that seeding and the first touch.
 * The waits matter as much as the touches, since the popup stops mission time only some moments
 * after it is opened.
 */
#include "flow/uicontrol.h"
#include "missions/begin_mission.h"
#include "platform/device/settings.h"
#include "platform/render/text.h"
#include "platform/scene/game_time.h"
#include "platform/texts.h"
#include "player/player.h"
#include "playtest/sight.h"
#include "shops/buyclick.h"
#include "shops/shop_scene.h"
#include "support/support.h"
#include "upgrades/upgradepage.h"

namespace {

struct BuyPopups : testing::Test {
    Driver game;

    // The wait decides which side of the mission pause the next step falls on: 0.5 is late enough
    // to find time stopped, 0.1 still comes before it.
    void tap(std::string_view name, float then = 0.1f) {
        game.tap(name);
        game.wait(then);
    }
    // The named object must carry text, as the result is dereferenced at once.
    std::string text_of(std::string_view name) { return *sight::text_of(game.object(name)); }
    static int stock(const char* key) { return settings::get_int(key); }
    static int cash() { return settings::get_int(Upgradepage::Earnedcash); }
};

TEST_F(BuyPopups, InTheMenuEachPackSellsOnceFromTheCashStoredAtThatMomentAndTheLabelFollowsIt) {
    ShopScene shop{game};
    // From an empty stock the first pack adds 1 knife and the second 2, which gives the 3 expected
    // below.
    settings::set_int(Upgradepage::Knifesavailable, 0);
    settings::set_int(Upgradepage::Earnedcash, 1000);
    Buyclick::Mee->Knifeup();
    game.wait(0.5f);
    const auto& prices = Buyclick::Mee->Knifecosts;
    ASSERT_EQ(text_of("Knifesset/Cash"), "1000");

    tap("Buyknife1");
    tap("Buyknife2");
    EXPECT_EQ(cash(), 1000 - prices[0] - prices[1]);
    EXPECT_EQ(text_of("Knifesset/Cash"), std::to_string(cash()));
    EXPECT_EQ(stock(Upgradepage::Knifesavailable), 3);
    EXPECT_EQ(text_of("Buyknife2"), "Equip");

    // Cash spent elsewhere while the popup is open is not spent again.
    settings::set_int(Upgradepage::Earnedcash, static_cast<int>(prices[2]) - 1);
    // With one coin too few the touch must change neither cash nor stock, and the button keeps its
    // price instead of turning to "Equip".
    tap("Buyknife3");
    EXPECT_EQ(cash(), prices[2] - 1);
    EXPECT_EQ(stock(Upgradepage::Knifesavailable), 3);
    EXPECT_EQ(text_of("Buyknife3"), number_text(prices[2]));
    EXPECT_EQ(game_time::scale(), 1);

    // A bought pack's button closes the popup, back to the loadout summary.
    Upgradepage::Mee->Isclicked = true;
    // Isclicked was set by hand because Knifeup opened this popup directly; otherwise the check
    // that closing clears it would prove nothing.
    tap("Buyknife2", 1);
    EXPECT_FALSE(Buyclick::Mee->is_open());
    EXPECT_FALSE(Upgradepage::Mee->Isclicked);
    EXPECT_TRUE(shop.summary_shown());
    EXPECT_EQ(Upgradepage::Mee->Totalcash->text, std::to_string(cash()));
    EXPECT_FALSE(sight::is_shown("Knifesset/Background"));
}

TEST_F(BuyPopups, InAMissionThePopupStopsTheGameUntilItClosesAndTheHudCountsWhatWasBought) {
    begin_mission(game);
    settings::set_int(Upgradepage::Medikitavailable, 0);
    settings::set_int(Upgradepage::Earnedcash, 1000);
    UIcontrol::Mee->Checkvalues();
    tap("Medikit", 0.5f);
    EXPECT_EQ(Buyclick::Mee->Buystatus, "Medikit");
    EXPECT_EQ(game_time::scale(), 0);
    tap("Buymedikit2");
    EXPECT_EQ(stock(Upgradepage::Medikitavailable), 2);
    // Index 1 is the price of Buymedikit2, whose pack holds two medikits.
    EXPECT_EQ(cash(), 1000 - Buyclick::Mee->Medikitcosts[1]);
    EXPECT_EQ(text_of("Medikitpopup/Cash"), std::to_string(cash()));
    tap("Medikitclose", 0.1f);
    EXPECT_EQ(game_time::scale(), 1);
    // Time runs again at once, but the HUD button is still away 0.1 after the close and back by
    // 0.5.
    EXPECT_FALSE(sight::is_shown("Medikit"));
    game.wait(0.4f);
    EXPECT_TRUE(sight::is_shown("Medikit"));
    EXPECT_EQ(UIcontrol::Mee->Totalmedikits, 2);
}

TEST_F(BuyPopups, InAMissionAPurchaseBeforeThePauseKeepsTheGameRunning) {
    begin_mission(game);
    settings::set_int(Upgradepage::Medikitavailable, 0);
    settings::set_int(Upgradepage::Earnedcash, 1000);
    UIcontrol::Mee->Checkvalues();
    tap("Medikit", 0.1f);
    // The long wait gives a pause that was already on its way time to strike, so a scale of 1
    // shows that the purchase called it off.
    tap("Buymedikit1", 1);
    EXPECT_EQ(game_time::scale(), 1);
    EXPECT_EQ(stock(Upgradepage::Medikitavailable), 1);
}

TEST_F(BuyPopups, InAMissionAPlayerWhoDiedBehindThePopupGetsNoControlsBack) {
    begin_mission(game);
    settings::set_int(Upgradepage::Medikitavailable, 0);
    UIcontrol::Mee->Checkvalues();
    tap("Medikit", 0.5f);
    // Death is set while the popup holds time still. Closing must restart time, yet the Medikit
    // button stays hidden long after the 0.5 in which a living player gets it back.
    Player::Mee->Isplayerdead = true;
    tap("Medikitclose", 0.4f);
    EXPECT_FALSE(Buyclick::Mee->is_open());
    EXPECT_EQ(game_time::scale(), 1);
    game.wait(1);
    EXPECT_FALSE(sight::is_shown("Medikit"));
    EXPECT_FALSE(sight::is_shown("Medikitpopup/Background"));
}

}  // namespace
