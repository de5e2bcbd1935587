// Take-downs in the first mission, offered by a soldier placed ahead of the player and pressed by touch.

#include "content/enemies/soldiers.h"
#include "enemies/disableplayerai.h"
#include "enemies/moveai.h"
#include "flow/uicontrol.h"
#include "platform/anim/animator.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scenes.h"
#include "player/meleeclick.h"
#include "player/opponentmelee.h"
#include "player/player.h"
#include "playtest/shortcut.h"
#include "shops/meleepage.h"
#include "support/support.h"

namespace {

class Takedown : public testing::Test {
protected:
    void begin(int melee) {
        Meleepage::Meleecountselected = melee;
        open_level(game, 1);
        game.until([] { return game_time::scale() == 0; });
        game.tap("Okbtn");
        game.wait(3);
    }

    /// An unaware soldier a few steps ahead of the player, facing away from him.
    Object& offered_soldier(Outfit outfit) {
        const Object& player = Player::Mee->object();
        Object& root =
            scenes::spawn(soldier_template(outfit), player.position() + player.forward() * 3.5f, player.rotation());
        root.get<MoveAI>()->Stayhere = true;
        game.until([] { return UIcontrol::Mee->Meleesetup->active(); }, 5, "the offer");
        EXPECT_EQ(Opponentmelee::Meleeopponent, &root);
        return root;
    }

    static Meleeclick& dial() { return *UIcontrol::Mee->Rotateparent->get<Meleeclick>(); }

    void press(bool on_zone) {
        game.wait(0.3f);  // the prompt finds its place over him
        game.until([&] { return (dial().Hitcount == 1) == on_zone; }, 5, "the needle");
        game.tap("Melee");
        pressed_at_ = game_time::now();
    }

    /// Checks that set `number` is the one on the stage, with the double of `soldier` alone beside the player.
    void expect_set_playing(int number, const Object& soldier) {
        game.wait(0.6f);
        const Player& player = *Player::Mee;
        ASSERT_TRUE(player.Meleesetup->active());
        EXPECT_FALSE(player.Maincam->active());
        for (const auto& set : player.Meleesetup->children())
            EXPECT_EQ(set->active(), set->name == "Set" + std::to_string(number)) << set->name;
        const auto set = player.Meleesetup->child("Set" + std::to_string(number));
        const std::string kind = soldier.child(name_of(Outfit::raider)) ? name_of(Outfit::raider) : "";
        for (const Outfit outfit : enemy_outfits)
            EXPECT_EQ(set->child(name_of(outfit))->active(), name_of(outfit) == kind) << name_of(outfit);
        EXPECT_FALSE(soldier.child(kind)->active());
    }

    /// Game time from the press until the player is back behind his cover.
    double time_until_over() {
        game.until([] { return !Player::Mee->Meleesetup->active(); }, 12, "the end of the take-down");
        EXPECT_TRUE(Player::Mee->Maincam->active());
        EXPECT_FALSE(Player::Mee->Ismeleeattack);
        return game_time::now() - pressed_at_;
    }

    Driver game;
    double pressed_at_ = 0;
};

/// The delay before the set, the set's own length, and the fade back.
double takedown_time(double set_length) { return 0.5 + set_length + 0.5; }

}  // namespace

TEST_F(Takedown, HitPlaysTheWeaponsOwnSetAndKillsTheSoldierSilently) {
    begin(4);
    Object& soldier = offered_soldier(Outfit::raider);
    const float bonus = UIcontrol::Extrabonus;
    press(true);
    EXPECT_EQ(Meleeclick::Clickcount, 1);
    EXPECT_EQ(UIcontrol::Extrabonus - bonus, 400);
    expect_set_playing(4, soldier);
    EXPECT_NEAR(time_until_over(), takedown_time(7), 0.05);
    EXPECT_TRUE(soldier.get<DisableplayerAI>()->Isdestroyed);
    EXPECT_FALSE(MoveAI::Isattacking);
    EXPECT_FALSE(Opponentmelee::Meleeopponent);
    EXPECT_TRUE(Player::Mee->Playeranim->object().child("Stance")->active());
}

TEST_F(Takedown, MissPlaysTheFailedSetAndRaisesTheAlert) {
    begin(4);
    Object& soldier = offered_soldier(Outfit::raider);
    press(false);
    EXPECT_EQ(Meleeclick::Clickcount, 0);
    expect_set_playing(0, soldier);
    EXPECT_NEAR(time_until_over(), takedown_time(4), 0.05);
    EXPECT_FALSE(soldier.get<DisableplayerAI>()->Isdestroyed);
    EXPECT_TRUE(soldier.child(name_of(Outfit::raider))->active());
    EXPECT_TRUE(MoveAI::Isattacking);
    EXPECT_EQ(Opponentmelee::Meleeopponent, &soldier);
}

TEST_F(Takedown, AfterThreeHitsTheBoughtWeaponGivesWayToTheKnife) {
    begin(4);
    Meleeclick::Clickcount = 3;
    Object& soldier = offered_soldier(Outfit::raider);
    const float bonus = UIcontrol::Extrabonus;
    press(true);
    EXPECT_EQ(Meleepage::Meleecountselected, 1);
    EXPECT_EQ(UIcontrol::Extrabonus - bonus, 100);
    expect_set_playing(1, soldier);
    EXPECT_NEAR(time_until_over(), takedown_time(4.5), 0.05);
}

TEST_F(Takedown, EverySetPlaysItsOwnClipOnEveryFigureAndRestsByTheCut) {
    begin(1);
    // How long each set is shown, from the cut to it until the fade out.
    const float shown_for[] = {4, 4.5f, 4, 4, 7, 6.5f, 5};
    Object& rig = *Player::Mee->Meleesetup;
    rig.set_active(true);
    for (int number = 0; number < 7; ++number) {
        const auto set = rig.child("Set" + std::to_string(number));
        set->set_active(true);
        game.frame();
        int figures = 0;
        for (const auto& figure : set->children())
            if (const auto animator = figure->get<Animator>()) {
                ++figures;
                EXPECT_EQ(animator->state(), "Animation" + std::to_string(number)) << figure->name;
                EXPECT_LE(animator->state_length(), shown_for[number]) << number;
            }
        EXPECT_EQ(figures, 1 + int(enemy_outfits.size())) << number;
        set->set_active(false);
    }
}
