// The mission controller, the spawners and the layout chooser, in the real mission scene.

#include "flow/leveltarget.h"

#include "enemies/moveai.h"
#include "flow/hud_places.h"
#include "flow/instantiateplayers.h"
#include "flow/pausescreen.h"
#include "flow/showlevels.h"
#include "flow/uicontrol.h"
#include "platform/audio/sound_source.h"
#include "platform/device/settings.h"
#include "platform/render/text.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scenes.h"
#include "player/player.h"
#include "playtest/shortcut.h"
#include "support/support.h"

namespace {

// Each test gets its own Driver and changes the fields of the live mission controller, which
// exists once a level is open.
class MissionControl : public testing::Test {
protected:
    /// Opens level 1 without its intro text, which would stop the clock.
    Leveltarget& open_quietly() {
        open_level(game, 1);
        // Opening the level sets Leveltarget::Mee, so the text can be replaced only afterwards;
        // that is still seconds before the intro would show it.
        Leveltarget::Mee->Leveltext1 = " ";
        return *Leveltarget::Mee;
    }

    /// What each kill from the first brings: "w" for a wave enemy, "B" for a boss, each kill ended by a point.
    std::string arrivals(int kills) {
        std::string seen;
        Leveltarget& mission = *Leveltarget::Mee;
        // The real templates give way to callbacks that write a letter instead of making an enemy.
        // They refer to the local string, so they are meant for use during this call; the next
        // call installs its own.
        mission.Normalenemies = {{"Wave", [&seen](Object&) { seen += 'w'; }}};
        for (Template& boss : mission.Bossenemies) boss = {"Boss", [&seen](Object&) { seen += 'B'; }};
        // The mission's own kill counter drives the loop, because Createenemies() decides by it.
        // Each call starts again at kill 1 and leaves the counter one past the last kill.
        for (mission.Enemieskilled = 1; mission.Enemieskilled <= kills; ++mission.Enemieskilled) {
            mission.Createenemies();
            seen += '.';
        }
        return seen;
    }

    // Returns a reference to the text on the HUD, so each call reads what is shown at that moment.
    static const std::string& clock() { return UIcontrol::Mee->Timertext->text; }

    Driver game;
};

TEST_F(MissionControl, CountsDownAndWaitsAtTheIntroText) {
    open_level(game, 1);
    Leveltarget::Mee->targetseconds = 300;
    game.frame();
    EXPECT_EQ(clock(), "05:00");
    // until() returns the seconds it took, so this also checks when the intro text stops the
    // clock.
    EXPECT_NEAR(game.until([] { return game_time::scale() == 0; }), 5.75f, 0.1f);
    EXPECT_EQ(UIcontrol::Mee->Initialtext->child("Text")->get<Text>()->text, Leveltarget::Mee->Leveltext1);
    game.wait(3);
    // About 294.25 s are left, shown as 04:55 because part seconds round up. The 3 s wait takes
    // nothing off while time is stopped.
    EXPECT_EQ(clock(), "04:55");
    game.tap("Okbtn");
    game.wait(1);
    EXPECT_EQ(clock(), "04:54");
}

TEST_F(MissionControl, ABriefingSentAwayByTheBackKeyBeforeItsButtonLeavesTheClockRunning) {
    open_level(game, 1);
    game.until([] { return UIcontrol::Mee->Initialtext->active(); }, 3, "the briefing");
    game.key("back");  // sends the briefing away and asks whether to quit
    game.wait(0.5f);
    game.key("back");  // and stays
    // Long enough for the button to have come and stopped the clock, had the briefing stayed.
    game.wait(6);
    EXPECT_EQ(game_time::scale(), 1);
    EXPECT_FALSE(UIcontrol::Mee->Initialtext->active());
}

TEST_F(MissionControl, TheQuitQuestionClosedDuringTheIntroFlightLeavesTheControlsToItsEnd) {
    // The controls are hidden by moving them in depth, not by deactivating them, so their z tells
    // whether they are shown.
    const auto controls_shown = [] { return UIcontrol::Mee->UIcontrolsgrp->position().z == hud_z::shown; };
    open_level(game, 1);
    game.wait(1);
    // If the controls were already there, the checks below would prove nothing about the intro
    // flight.
    ASSERT_FALSE(controls_shown());
    game.key("back");
    game.wait(0.5f);
    game.key("back");
    game.wait(0.5f);
    EXPECT_FALSE(controls_shown()) << "the player could rise before the camera is behind him";
    game.until(controls_shown, 10, "the end of the intro flight");
    // Afterwards the question gives them back.
    game.key("back");
    game.wait(0.5f);
    EXPECT_FALSE(controls_shown());
    game.key("back");
    // Checked without a wait: once the flight is over, closing the question returns the controls
    // at once.
    EXPECT_TRUE(controls_shown());
}

TEST_F(MissionControl, TheEndOfTheCountdownFailsOnlyAMissionThatAsksForIt) {
    for (bool fails : {false, true}) {
        // The level is opened anew for each round, so the second does not start with a stopped
        // timer.
        Leveltarget& mission = open_quietly();
        mission.Isspotanimtoshow = fails;
        mission.targetseconds = 7.005f;
        // Past the 5.75 s at which an intro text would have stopped the clock, but before the
        // countdown ends; the next wait reaches 7.2 s and passes the end.
        game.wait(6.5f);
        EXPECT_FALSE(UIcontrol::Mee->Initialtext->active());
        game.wait(0.7f);
        EXPECT_TRUE(mission.Stoptimer);
        // The clock stays at its last second and does not go on to 00:00.
        EXPECT_EQ(clock(), "00:01");
        EXPECT_EQ(Player::Mee->Istimeout, fails);
    }
}

TEST_F(MissionControl, TheAlertEndsASilentMission) {
    Leveltarget& mission = open_quietly();
    mission.Issilenmission = true;
    // Gets past the intro before the alert, which then takes about 2 s to end the mission.
    game.wait(7);
    mission.Checkforsilenmission();
    EXPECT_NEAR(game.until([] { return Player::Mee->Istimeout; }), 2, 0.1f);
}

TEST_F(MissionControl, KillsBringWavesAndBossesWithinTheBudget) {
    // One mission setup and the arrivals expected from it. In the first row, waves of 3 are due at
    // kills 2, 4 and 6 with a budget of 4. The second wave still comes whole, making 6, since the
    // budget was not yet used up when it was due; after that neither the boss at kill 5 nor the
    // wave at kill 6 comes.
    struct Case {
        int wave_every, boss_every, budget, wave_size, bosses, kills;
        const char* expected;
    };
    // When both intervals meet, the boss has the turn: in the third row kill 5 brings the boss and
    // no wave, and kill 10 brings nothing, as the single boss is used up. An interval of zero or
    // less turns that kind of arrival off, as the last three rows show.
    const Case cases[] = {
        {2, 5, 4, 3, 2, 6, ".www..www..."},  {3, 5, 10, 2, 2, 15, "..ww..B.ww...ww.B..ww...."},
        {5, 5, 20, 1, 1, 10, "....B......"}, {0, 0, 20, 1, 1, 4, "...."},
        {-1, 2, 20, 1, 1, 4, ".B..."},       {1, -2, 20, 1, 1, 3, "w.w.w."},
    };
    Leveltarget& mission = open_quietly();
    for (const Case& test : cases) {
        mission.Spawninterval = test.wave_every;
        mission.Bossspawninterval = test.boss_every;
        mission.Totalenemies = test.budget;
        mission.Enemiesperwave = test.wave_size;
        mission.Bossenemies.resize(test.bosses);
        // One mission serves all the cases, so the count of bosses has to start again for each.
        mission.Bosscount = 0;
        EXPECT_EQ(arrivals(test.kills), test.expected);
    }
}

TEST_F(MissionControl, TheHelicopterTakesTheBossesTurn) {
    Leveltarget& mission = open_quietly();
    mission.Helicopterenemy = scenes::create("Helicopter");
    mission.Helicopterenemy->set_active(false);
    mission.Bossenemies.resize(1);
    mission.Bossbaseonkillcount = 2;
    mission.Bossspawninterval = 3;
    mission.Spawninterval = mission.Enemiesperwave = 1;
    mission.Totalenemies = 9;
    EXPECT_EQ(arrivals(1), "w.");
    EXPECT_FALSE(mission.Helicopterenemy->active());
    // Counting starts again at kill 1, which brings a wave. Kill 2 is Bossbaseonkillcount and kill
    // 3 the boss interval; neither brings a boss or a wave, though waves are due at every kill.
    // Kill 4 brings a wave again.
    EXPECT_EQ(arrivals(4), "w...w.");
    EXPECT_TRUE(mission.Helicopterenemy->active());
}

TEST_F(MissionControl, SpawnPointsOpenOnlyAheadAndWithinReach) {
    Leveltarget& mission = open_quietly();
    // The level's own points would be candidates too; the frame after this lets their removal take
    // effect.
    for (const auto& point : mission.Spawnpointscontainer->children()) point->remove();
    game.frame();
    const Vec3 player = Player::Mee->object().position();
    // One point behind the player, one too near, one in reach and one too far. Just the one at 20
    // may be picked.
    for (float ahead : {-20.f, 4.9f, 20.f, 80.f})
        mission.Spawnpointscontainer->add_child("Spawnpoint", player + axis::forward * ahead);
    // Repeated so that a choice that varies from call to call has many chances to show a wrong
    // point.
    for (int i = 0; i < 20; ++i) {
        mission.Checkspwanpoints();
        EXPECT_TRUE(is_near(mission.Spawnposition, player + axis::forward * 20.f));
    }
}

TEST_F(MissionControl, RoamersTakePostsUntilFourAreHeld) {
    Leveltarget& mission = open_quietly();
    game.wait(1);
    const auto enemies = scenes::all<MoveAI>();
    ASSERT_GE(enemies.count(), 5);
    // Exactly four hold posts, so the fifth must be refused.
    for (int i = 0; i < enemies.count(); ++i) enemies[i]->Stayandshoot = i < 4;
    mission.Checkforstandshoot();
    EXPECT_FALSE(enemies[4]->Stayandshoot);
    // An enemy that always fires does not count as holding a post, so three are left and the fifth
    // may take one.
    enemies[0]->Alwaysfire = true;
    mission.Checkforstandshoot();
    EXPECT_TRUE(enemies[4]->Stayandshoot);
}

TEST_F(MissionControl, SpawnersNameTheirEnemiesAndTakeTheRecordsHealth) {
    open_quietly();
    const Template soldier = Leveltarget::Mee->Normalenemies[0];
    // Replaced after the level has opened, so the spawners made below read this record.
    Leveltarget::xmlDoc =
        XmlDocument::parse(R"(<Levels><Level1 Statichealth="12.5" Bosshealth="90" Targetname1="Viper"/></Levels>)");
    const auto place = [&](const char* name) {
        Ref<Instantiateplayers> spawner;
        // Fields set inside assemble are in place before the spawner starts and makes its enemy.
        scenes::assemble([&] {
            spawner = scenes::create("Spawner4", {500, 1, 20}).add<Instantiateplayers>();
            spawner->Templatetobeinstantiate = soldier;
            spawner->AIname = name;
            spawner->Alwayfire = true;
        });
        return spawner->Created;
    };
    const Ref<Object> plain = place(""), target = place("Anyone");
    // The 4 at the end of the spawner's name is carried over to the enemy's name.
    EXPECT_EQ(plain->name, soldier.name + "(Clone)4");
    EXPECT_EQ(plain->get<MoveAI>()->Health, 12.5f);
    EXPECT_TRUE(plain->get<MoveAI>()->Alwaysfire);
    // The spawner's own "Anyone" gives way to the record's target name, and health comes from
    // Bosshealth instead of Statichealth.
    EXPECT_EQ(target->name, "Viper");
    EXPECT_EQ(target->get<MoveAI>()->Health, 90);
}

TEST_F(MissionControl, LevelsShareLayoutsAndTheMusicObeysTheStoredMute) {
    // Layouts repeat after 25 levels: 50 uses layout 25, not 0, and 27 uses layout 2.
    EXPECT_EQ(Showlevels::layout_of(50), 25);
    for (bool sound_on : {true, false}) {
        // Despite its name, the setting holds 1 when sound is on, so Ismute must come out as its
        // opposite.
        settings::set_int("Issoundmute", sound_on);
        open_level(game, 27);
        const Ref<Showlevels> chooser = scenes::all<Showlevels>()[0];
        for (const auto& layout : chooser->Totallevels) EXPECT_EQ(layout->active(), layout->name == "Level2");
        EXPECT_EQ(Pausescreen::Ismute, !sound_on);
        EXPECT_EQ(chooser->object().get<SoundSource>()->is_playing(), sound_on);
    }
}

}  // namespace
