// Knives and bombs thrown by touch in the first mission, at soldiers placed ahead of the player.

#include "content/enemies/soldiers.h"
#include "enemies/disableplayerai.h"
#include "enemies/moveai.h"
#include "flow/uicontrol.h"
#include "platform/device/settings.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scenes.h"
#include "player/enablebomb.h"
#include "player/enablebombset.h"
#include "player/enableknifes.h"
#include "player/player.h"
#include "playtest/shortcut.h"
#include "shops/buyclick.h"
#include "support/support.h"
#include "upgrades/upgradepage.h"

namespace {

// Plays throws through the real level: begin() opens it and sets the stock, soldier_ahead() places
// the targets, and throw_at() taps as a player would. The tests then follow the thrown item
// through the pools of Enablebombset.
class Throwables : public testing::Test {
protected:
    void begin(int knives, int bombs) {
        open_level(game, 1);
        // The level halts game time until its first prompt is confirmed, so the button is tapped
        // only once the scale is 0.
        game.until([] { return game_time::scale() == 0; });
        game.tap("Okbtn");
        game.wait(3);
        settings::set_int(Upgradepage::Knifesavailable, knives);
        settings::set_int(Upgradepage::Bombsavailable, bombs);
        // The stock was written straight to the settings, behind the HUD's back, so the HUD is
        // told to read it again.
        UIcontrol::Mee->Checkvalues();
    }

    /// An unaware soldier `distance` ahead of the player and `aside` to his right, facing away from him or turned.
    Object& soldier_ahead(float distance, float aside = 0, float turn = 0) {
        const Object& player = Player::Mee->object();
        Object& root = scenes::spawn(soldier_template(Outfit::rifleman),
                                     player.position() + player.forward() * distance + player.right() * aside,
                                     player.rotation() * rotation_of({0, turn, 0}));
        root.get<MoveAI>()->Stayhere = true;
        game.wait(0.5f);
        return root;
    }

    /// Takes the item in hand and taps its icon over the soldier.
    void throw_at(const char* button, Ref<Object> DisableplayerAI::*icon, Object& soldier) {
        // The icon is named by a member pointer, so knives and bombs share this path. It is looked
        // up on the given soldier, a second after the item was taken in hand.
        game.tap(button);
        game.wait(1);
        const DisableplayerAI& marks = *soldier.get<DisableplayerAI>();
        game.tap(*(marks.*icon));
    }

    static bool is_dead(const Object& soldier) { return soldier.get<DisableplayerAI>()->Isdestroyed; }

    static List<Ref<Object>> in_flight(const List<Ref<Object>>& pool) {
        // Works on a copy, because erasing from the pool itself would lose the items at rest. An
        // active item counts as in flight.
        List<Ref<Object>> flying = pool;
        std::erase_if(flying, [](const auto& item) { return !item->active(); });
        return flying;
    }

    Driver game;
};

}  // namespace

TEST_F(Throwables, KnifePassesThroughOthersToKillItsTargetAndOnlyTheFirstHasACamera) {
    begin(2, 0);
    // The nearer one stands in the knife's way, looking aside so that his sight leaves room behind the other.
    Object& nearer = soldier_ahead(7.5f, 0, 90);
    Object& farther = soldier_ahead(14.5f);
    game.tap("Checkknifes");
    game.wait(1);
    // His icon lies over the other's.
    nearer.get<DisableplayerAI>()->Knifeicon->set_active(false);
    game.tap(*farther.get<DisableplayerAI>()->Knifeicon);
    // The tap itself takes one of the two knives, before any knife is seen in the air.
    EXPECT_EQ(settings::get_int(Upgradepage::Knifesavailable), 1);
    game.until([&] { return in_flight(Enablebombset::Mee->Knifes).count() == 1; }, 2, "the knife");
    const Ref<Object> knife = in_flight(Enablebombset::Mee->Knifes)[0];
    // The first throw slows time to a quarter and hands the view from the main camera to the
    // knife's own.
    EXPECT_EQ(game_time::scale(), 0.25f);
    EXPECT_FALSE(Player::Mee->Maincam->active());
    EXPECT_TRUE(knife->get<Enableknifes>()->Cameraobj->active());

    float closest = 100;
    const auto head = nearer.descendant("Head");
    // Measures every frame, as the knife is near the head only briefly. The callback refers to
    // local variables, so it is removed once the kill is seen.
    game.on_frame = [&] { closest = std::min(closest, glm::distance(knife->position(), head->position())); };
    game.until([&] { return is_dead(farther); }, 5, "the kill");
    game.on_frame = nullptr;
    // Passing within 0.3 of the nearer head while that soldier lives shows that the knife went
    // through him and did not fly around.
    EXPECT_LT(closest, 0.3f);
    EXPECT_FALSE(is_dead(nearer));
    EXPECT_FALSE(MoveAI::Isattacking);
    EXPECT_EQ(settings::get_int(Upgradepage::Totalsilentkills), 1);
    // The throw ends when the knife goes back to its pool, not at the kill. By then the main
    // camera, the Isthorwn flag and the pace of time must all be restored.
    game.until([&] { return !knife->active(); }, 3, "the knife's return");
    EXPECT_TRUE(Player::Mee->Maincam->active());
    EXPECT_FALSE(Enablebombset::Mee->Isthorwn);
    EXPECT_EQ(game_time::scale(), 1);

    game.wait(1.5f);
    throw_at("Checkknifes", &DisableplayerAI::Knifeicon, nearer);
    game.until([&] { return !in_flight(Enablebombset::Mee->Knifes).empty(); }, 2, "the second knife");
    // The second knife flies at normal speed and leaves the main camera on.
    EXPECT_EQ(game_time::scale(), 1);
    EXPECT_TRUE(Player::Mee->Maincam->active());
    game.until([&] { return is_dead(nearer); }, 3, "the second kill");
    EXPECT_EQ(settings::get_int(Upgradepage::Totalsilentkills), 2);
}

TEST_F(Throwables, KnifeAimsAtTheChestOfAStandingOrCrouchingSoldier) {
    begin(0, 0);
    Object& soldier = soldier_ahead(8);
    const auto chest = soldier.descendant("Chest");
    // The aim is compared with a point 0.2 above the chest, within 0.12. Since the chest moves
    // with the pose, the same check serves for standing and crouching.
    EXPECT_LT(glm::distance(knife_aim_point(soldier), chest->position() + Vec3{0, 0.2f, 0}), 0.12f);
    MoveAI& enemy = *soldier.get<MoveAI>();
    enemy.Sitfire();
    enemy.Shootanim();
    game.wait(0.5f);
    EXPECT_LT(glm::distance(knife_aim_point(soldier), chest->position() + Vec3{0, 0.2f, 0}), 0.12f);
}

TEST_F(Throwables, BombBlastKillsThoseInReachRaisesTheAlertAndEndsTheThrow) {
    begin(0, 1);
    Object& target = soldier_ahead(9);
    // Stands 6 to the side of the target, which must be outside the reach of the blast.
    Object& beyond = soldier_ahead(9, 6);
    throw_at("Checkbombs", &DisableplayerAI::Bombicon, target);
    EXPECT_EQ(settings::get_int(Upgradepage::Bombsavailable), 0);
    game.until([&] { return !in_flight(Enablebombset::Mee->Bombs).empty(); }, 2, "the bomb");
    const Ref<Object> bomb = in_flight(Enablebombset::Mee->Bombs)[0];
    game.until([&] { return bomb->get<Enablebomb>()->Explosion->active(); }, 2, "the blast");
    game.until([&] { return !bomb->active(); }, 3, "the put-away");
    EXPECT_TRUE(is_dead(target));
    EXPECT_FALSE(is_dead(beyond));
    // Unlike the knife's silent kill, the blast raises the alert.
    EXPECT_TRUE(MoveAI::Isattacking);
    EXPECT_FALSE(Enablebombset::Mee->Isthorwn);
}

TEST_F(Throwables, AnEmptyStockOffersMoreAndAThrowAfterTimeOutVanishes) {
    begin(0, 0);
    game.tap("Checkknifes");
    game.wait(0.5f);
    // With no knives left the button opens the offer to buy some, and "back" closes it again
    // before the second half of the test.
    EXPECT_EQ(Buyclick::Mee->Buystatus, "Knife");
    game.key("back");
    game.wait(1);

    settings::set_int(Upgradepage::Knifesavailable, 1);
    UIcontrol::Mee->Checkvalues();
    // At 14 ahead the knife is still on its way when the time-out is set just below.
    Object& soldier = soldier_ahead(14);
    throw_at("Checkknifes", &DisableplayerAI::Knifeicon, soldier);
    game.until([&] { return !in_flight(Enablebombset::Mee->Knifes).empty(); }, 2, "the knife");
    Player::Mee->Istimeout = true;
    game.wait(0.1f);
    EXPECT_TRUE(in_flight(Enablebombset::Mee->Knifes).empty());
    // The extra second would bring to light a kill that came after the knife had vanished.
    game.wait(1);
    EXPECT_FALSE(is_dead(soldier));
}

// The throws are started directly on the pools, so the empty stock does not matter. The bomb
// leaves at 0.1 and the knife due at 0.4 is dropped, only 0.3 later. The last knife is asked for
// at 0.5 and due at 0.7, which is 0.6 after the bomb, so it goes out and makes two.
TEST_F(Throwables, OnlyOneItemLeavesThePoolsInHalfASecond) {
    begin(0, 0);
    Enablebombset& pools = *Enablebombset::Mee;
    const auto flying = [&] { return in_flight(pools.Bombs).count() + in_flight(pools.Knifes).count(); };
    pools.run(pools.Enablebombnow(0.1f));
    pools.run(pools.Enableknifenow(0.4f));
    game.wait(0.5f);
    EXPECT_EQ(flying(), 1);
    pools.run(pools.Enableknifenow(0.2f));
    game.wait(0.3f);
    EXPECT_EQ(flying(), 2);
}
