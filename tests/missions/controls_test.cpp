/*
 * Checks the buttons and keys of a mission and the rules behind them: guns, armor, medikits,
 * sound, quitting, the clock and the way to the results. The fixture supplies a driver with
 * developer keys but begins no mission, because starting health, armor and the chosen theme have
 * to be set before the level opens. Tests then press buttons, wait for the movement or animation
 * this starts, and read the state from the player, the controls and the gun in hand. How a mission
 * ended is read only after the results scene has opened.
 */
#include <algorithm>
#include <vector>

#include "content/upgrades/gun_tables.h"
#include "flow/leveltarget.h"
#include "flow/uicontrol.h"
#include "flow/uiresolutionset.h"
#include "levelmap/levelselection.h"
#include "missions/begin_mission.h"
#include "platform/audio/sound_source.h"
#include "platform/device/settings.h"
#include "platform/render/camera.h"
#include "platform/render/text.h"
#include "platform/scene/game_time.h"
#include "player/gun.h"
#include "player/player.h"
#include "player/weaponmanager.h"
#include "results/checklevelstatus.h"
#include "support/support.h"
#include "upgrades/upgradepage.h"

namespace {

struct Controls : testing::Test {
    Driver game{{.developer_keys = true}};

    /// Taps, and waits for what that starts.
    void use(const char* button, float duration = 2.2f) {
        game.tap(button);
        game.wait(duration);
    }
    std::string outcome() {
        game.until_scene("Levelcomplete", 10);
        return Checklevelstatus::Showgroup;
    }
    // Looks the gun up on every call, since swapping changes which one is in hand; it can be used
    // only while a mission is running.
    static Gun& gun() { return *Weaponmanager::Mee->Weapons[Weaponmanager::Changedweaponnumber]->get<Gun>(); }
};

TEST_F(Controls, TheRifleZoomsRunsEmptyAndReloadsAndTheOtherGunFiresWhileHeld) {
    // Enough health to outlast the enemies' fire while he stands and empties the rifle.
    Player::Availableinitialhealth = 1e4;
    begin_mission(game);
    use("Dock");
    use("Zoom");
    // The starting rifle, with nothing bought.
    EXPECT_NEAR(Player::Mee->Cameraweapon->get<Camera>()->field_of_view, sniper_rifle_table(0).scope, 0.5f);
    const int spare = gun().magazines;
    while (!UIcontrol::Mee->Isreloading && game.elapsed() < 40) use("Fire", 0.3f);
    // Gives the reload time to finish; the rifle then holds five bullets again and has fewer
    // magazines in reserve.
    game.wait(5);
    EXPECT_EQ(gun().bulletsLeft, 5);
    EXPECT_LT(gun().magazines, spare);

    use("Dock");
    use("Swap");
    use("Dock");
    EXPECT_EQ(Weaponmanager::Changedweaponnumber, 1);
    game.hold(game.object("Fire"), 1);
    // A second on the trigger must cost more than four of the 24 bullets, so a gun that fired once
    // per press would fail.
    EXPECT_LT(gun().bulletsLeft, 24 - 4);
}

TEST_F(Controls, SwapWorksBeforeTheFirstRise) {
    begin_mission(game);
    use("Swap");
    use("Dock");
    EXPECT_EQ(Weaponmanager::Changedweaponnumber, 1);
    EXPECT_TRUE(gun().live());
}

// The hit of 25 exceeds the 10 points of armor, yet none of the surplus reaches his health. The
// armor's value drops to (10 - 25) / 10 = -1.5, while its bar stops at 0.
TEST_F(Controls, ArmorTakesWholeHitsWithItsBarNeverBelowZeroAndAMedikitHeals) {
    Player::Availablearmorhealth = 10;
    begin_mission(game);
    Player& player = *Player::Mee;
    player.object().send_up({"Checkhealth", 25.0f});
    EXPECT_EQ(player.Health, 100);
    EXPECT_EQ(player.Armortemp, -1.5f);
    EXPECT_EQ(UIcontrol::Mee->Armorhealth->local_scale().x, 0);

    // With the armor gone the same hit comes off his health: 100 - 25 leaves the bar at 0.75.
    player.object().send_up({"Checkhealth", 25.0f});
    EXPECT_EQ(UIcontrol::Mee->Playerhealth->local_scale().x, 0.75f);
    use("Medikit");
    EXPECT_EQ(player.Health, 100);
    EXPECT_EQ(settings::get_int("Medikitavailable"), 0);
}

TEST_F(Controls, MutingInThePauseSilencesEvenAGunThatWasPutAwayAndUnmutingReachesIt) {
    // Works the sound button while the game's clock stands still, and resumes before any shot is
    // fired.
    const auto toggle_sound = [&] {
        use("Pausebutton");
        EXPECT_EQ(game_time::scale(), 0);
        use("Sound", 0.2f);
        use("Resume", 0.5f);
    };
    const auto peak_of_a_shot = [&] {
        // Takes up the sound from before the shot, so that the peak returned belongs to the shot
        // alone.
        game.listen(0.5f);
        game.tap("Fire");
        return game.listen(0.3f).peak;
    };
    begin_mission(game);
    toggle_sound();
    use("Dock");
    EXPECT_LT(peak_of_a_shot(), 0.001f);
    // The gun is put away before the sound comes back on, so unmuting has to reach a gun that is
    // not in use.
    use("Dock");
    toggle_sound();
    use("Dock");
    // With the sound on, the surroundings are heard too, so the shot has to be louder than they
    // are and not merely louder than silence.
    const float without_a_shot = game.listen(1).peak;
    EXPECT_GT(peak_of_a_shot(), without_a_shot);
}

TEST_F(Controls, OverTheJungleTheCabinSoundGivesWayOutsideOnceTheRifleIsUp) {
    // Has to be chosen before the mission begins, since the level is set up for the theme as it
    // opens.
    Levelselection::Selectedthemenumber = 5;
    begin_mission(game, 10);
    UIcontrol& hud = *UIcontrol::Mee;
    ASSERT_TRUE(hud.Helipadobj->active());
    const SoundSource& ambience = *hud.Helipadobj->get<SoundSource>();
    EXPECT_EQ(ambience.clip, hud.Heliinside);
    EXPECT_NEAR(ambience.volume, 1, 0.01f);  // faded in while the mission's text was read
    // If both clips were the same, the comparisons below would pass without any change of sound.
    ASSERT_NE(hud.Helioutside, hud.Heliinside);

    use("Dock");
    EXPECT_EQ(ambience.clip, hud.Helioutside);
    use("Dock");
    EXPECT_EQ(ambience.clip, hud.Heliinside);
    EXPECT_TRUE(ambience.is_playing());
}

TEST_F(Controls, WithoutHealthToBeginWithHeHasFiveAndTheMedikitBeatsUntilOneIsUsed) {
    // Samples the button's size every 0.05 seconds, about 32 times in 1.6 seconds, and keeps the
    // largest. A sample can miss the very top of a beat, hence the tolerance of 0.02 below.
    const auto largest_beat = [&](float duration) {
        float largest = 0;
        for (float waited = 0; waited < duration; waited += 0.05f) {
            game.wait(0.05f);
            largest = std::max(largest, UIcontrol::Mee->Medikitset->local_scale().x);
        }
        return largest;
    };
    // The round without health comes last on purpose: its mission, with him at 5, is the one in
    // which the medikit is used after the loop.
    for (const float start : {100.0f, 0.0f}) {
        Player::Availableinitialhealth = start;
        begin_mission(game);
        EXPECT_EQ(Player::Mee->Health, start > 0 ? 100 : 5);
        EXPECT_NEAR(largest_beat(1.6f), start > 0 ? 0.8f : 1, 0.02f) << start;
    }
    use("Medikit", 1);
    EXPECT_EQ(Player::Mee->Health, 100);
    EXPECT_NEAR(largest_beat(1.6f), 0.8f, 0.001f);
}

TEST_F(Controls, TheScopeShownIsThatOfTheGunInHand) {
    begin_mission(game);
    // Collects every active scope, so comparing with a list of one also rules out a second scope
    // left on.
    const auto shown_scopes = [] {
        std::vector<int> shown;
        const auto& scopes = UIcontrol::Mee->Crosshairimage->get<Checkscopes>()->Scopes;
        for (int number = 0; number < scopes.count(); ++number)
            if (scopes[number]->active()) shown.push_back(number);
        return shown;
    };
    use("Dock");
    use("Zoom");
    EXPECT_EQ(shown_scopes(), std::vector{7});
    use("Zoom");
    use("Swap");
    use("Zoom");
    EXPECT_EQ(shown_scopes(), std::vector{1});
}

TEST_F(Controls, TheArrowKeysKeepEachGunInItsFamily) {
    begin_mission(game);
    // Rifles run from 7 to 12 and assault guns from 1 to 6. Crossing a family takes five presses,
    // so eight would run into the other family or off the end if the number were not held.
    for (const auto& [key, rifle, assault] : {std::tuple{"Down", 7, 1}, {"Up", 12, 6}}) {
        for (int press = 0; press < 8; ++press) game.key(key);
        EXPECT_EQ(UIcontrol::Mee->Primaryweapon, rifle);
        EXPECT_EQ(UIcontrol::Mee->Secondaryweapon, assault);
    }
}

TEST_F(Controls, QuittingAsksFirstAndCountsAsALoss) {
    begin_mission(game);
    // The answer no comes first: the second round begins by checking that the game runs at normal
    // speed again.
    for (const char* answer : {"Nobutton", "Yesbutton"}) {
        EXPECT_EQ(game_time::scale(), 1);
        game.key("back");
        game.wait(1);
        EXPECT_EQ(game_time::scale(), 0);
        use(answer, 1);
    }
    EXPECT_EQ(outcome(), "Levelfail");
}

TEST_F(Controls, FellOrCaughtAsTheQuitQuestionComesUpTheLossGoesOnToItsResult) {
    for (const bool caught : {false, true}) {
        begin_mission(game);
        game.key("back");
        // Short enough that the question is still on its way when he falls or is caught.
        game.wait(0.1f);
        caught ? Player::Mee->Playerspotted() : Player::Mee->Dieanim();
        EXPECT_EQ(outcome(), "Levelfail") << caught;
        // The controls may have gone with the mission, so the pointer is tested first.
        EXPECT_FALSE(UIcontrol::Mee && UIcontrol::Mee->Isquitshowing) << caught;
    }
}

TEST_F(Controls, RunningOutOfTimeIsALoss) {
    begin_mission(game, 2);
    const float left = Leveltarget::Mee->targetseconds;
    // Returns the seconds it waited, which must match what the clock showed to within a tenth.
    EXPECT_NEAR(game.until([] { return Player::Mee->Istimeout; }, left + 1), left, 0.1f);
    EXPECT_EQ(outcome(), "Levelfail");
}

// Both results are announced with no frame in between, in either order, and the loss must prevail.
TEST_F(Controls, ALossStandsWhetherAWinComesAfterItOrBefore) {
    for (const bool loss_first : {true, false}) {
        begin_mission(game);
        if (loss_first) UIcontrol::Mee->Showlevelfail();
        UIcontrol::Mee->Showlevelcompleted();
        if (!loss_first) UIcontrol::Mee->Showlevelfail();
        EXPECT_EQ(outcome(), "Levelfail") << loss_first;
    }
}

TEST_F(Controls, AWinOpensTheResultsFourSecondsLaterAndALossTwo) {
    for (const auto& [won, delay] : {std::pair{true, 4.0f}, {false, 2.0f}}) {
        begin_mission(game);
        won ? UIcontrol::Mee->Showlevelcompleted() : UIcontrol::Mee->Showlevelfail();
        EXPECT_NEAR(game.until_scene("Levelcomplete", 10), delay, 0.25f) << won;
        EXPECT_EQ(Checklevelstatus::Showgroup, won ? "Levelcomplete" : "Levelfail");
    }
}

TEST_F(Controls, TheHeadshotKeyShowsTheBannerAndCountsLikeARealHeadshot) {
    begin_mission(game);
    // The lifetime count is kept in the settings and need not start at zero, so only its growth is
    // checked.
    const int lifetime = settings::get_int(Upgradepage::Totalheadshots);
    Object& banner = *UIcontrol::Mee->Headshottextobj;
    // The same key also moves the guns up within their families.
    game.key("Up");
    game.wait(0.6f);
    EXPECT_EQ(banner.get<Text>()->text, "Headshot");
    EXPECT_NEAR(banner.position().y, 1.2f, 0.01f);
    EXPECT_NEAR(banner.local_scale().x, 0.1f, 0.01f);
    EXPECT_NEAR(banner.get<Text>()->color.a, 1, 0.01f);

    game.wait(1);  // gone again, back where it rises from
    EXPECT_NEAR(banner.position().y, -1.7f, 0.01f);
    EXPECT_NEAR(banner.local_scale().x, 0, 0.01f);
    EXPECT_NEAR(banner.get<Text>()->color.a, 0, 0.01f);
    EXPECT_EQ(Checklevelstatus::Noofheadshots, 1);
    EXPECT_EQ(UIcontrol::Extrabonus, 100);
    EXPECT_EQ(settings::get_int(Upgradepage::Totalheadshots), lifetime + 1);
}

// The screen is 2340 / 1080 = 2.167 wide for its height, against 1.778 for 16:9, so positions
// spread by about 1.219: Swap goes from 6.96 to about 8.48.
TEST(WideScreen, TheButtonsSpreadToItsEdgesButARiflemansItemButtonsStayAway) {
    Driver game{{.size = {2340, 1080}}};
    for (const auto& [level, sniper] : {std::pair{1, false}, {2, true}}) {
        begin_mission(game, level);
        ASSERT_EQ(Leveltarget::Mee->Issnipermode, sniper);
        const float wider = UIResolutionSet::Multiplier;
        EXPECT_NEAR(wider, 2.167f / 1.778f, 1e-4f);
        for (const auto& [button, x] : {std::pair{"Swap", 6.96f}, {"Fire", 6.85f}, {"Zoom", -6.85f}, {"Dock", 4.0f}})
            EXPECT_NEAR(game.object(button).position().x, x * wider, 1e-3f) << button << level;
        // Outside sniper mode these two spread like the rest, 1.1 becoming about 1.34; in sniper
        // mode both stand at 10, whatever the width.
        for (const auto& [button, x] : {std::pair{"Checkknifes", 1.1f}, {"Checkbombs", -1.9f}})
            EXPECT_NEAR(game.object(button).position().x, sniper ? 10 : x * wider, 1e-3f) << button << level;
    }
}

}  // namespace
