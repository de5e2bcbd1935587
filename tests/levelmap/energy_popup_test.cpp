/*
 * Drives the energy popup and the lives labels against a lives store written straight into the
 * settings, with a wall clock the tests set by hand. Opening the fixture writes the store first,
 * then builds the popup and the labels, then runs a frame, so a test starts from labels already
 * drawn. From there a test moves the clock, game time or the stored count, and reads back the
 * label texts, the lit bars and the panel's height.
 */
#include "levelmap/counttimer.h"
#include "levelmap/energuypage.h"
#include "levelmap/updatelives.h"
#include "platform/device/settings.h"
#include "platform/device/wall_clock.h"
#include "platform/render/text.h"
#include "platform/scene/scenes.h"
#include "support/support.h"

namespace {

const double noon = *wall_clock::from_text("2030-01-31 12:00:00");

/// An energy popup with ten bars, and lives labels that start as "5".
class EnergyPopup : public testing::Test {
protected:
    double now = noon;
    Energuypage* popup = nullptr;
    Ref<Text> countdown, lives;

    EnergyPopup() {
        // The clock reads the member now, so only a change to now moves wall time. run_seconds
        // advances the game alone, and a test that needs both must do both.
        wall_clock::replace([this] { return now; });
    }

    /// The store holds `count` lives, and its interval began `ago` seconds before noon.
    void open(int count, double ago, bool screen_labels = false) {
        // The store is written before the popup exists because the popup copies the stored count
        // when it is created. A negative ago puts the interval's start after noon.
        settings::set_int("GameLifes", count);
        settings::set_text("CounterTime", wall_clock::to_text(noon - ago));
        scenes::assemble([&] {
            popup = &scenes::create("Energypage").add<Energuypage>();
            popup->Energyset = popup->object().add_child("Energyset", {0, 50, 0});
            for (auto* part : {&popup->Energyiconbg, &popup->Energybg, &popup->Popupbg, &popup->Timerbg,
                               &popup->Watchvider, &popup->Closebtn})
                *part = popup->Energyset->add_child("Part");
            for (int bar = 0; bar < 10; ++bar) popup->Energybars.push_back(popup->Energyset->add_child("Bar"));
            Object& labels = scenes::create("Topbar");
            countdown = labels.add_child("Timer").add<Text>();
            lives = labels.add_child("Lives").add<Text>();
            // A marker rather than a real count: a test that opens with another count and still
            // finds "5" knows the label was left alone.
            lives->text = "5";
            auto& texts = labels.add<UpdateLives>();
            texts.isGUIText = screen_labels;
            texts.TimerTexts = {countdown->object()};
            texts.LivesTexts = {lives->object()};
        });
        run_frames(1);
    }
    int lit_bars() const {
        int lit = 0;
        for (const auto& bar : popup->Energybars) lit += bar->active();
        return lit;
    }
};

TEST_F(EnergyPopup, AFullStoreShowsFullAndEnergy) {
    open(10, 0);
    run_seconds(1);
    EXPECT_EQ(countdown->text, "Full");
    EXPECT_EQ(lives->text, "Energy");
    EXPECT_EQ(popup->Energycount, 10);
    popup->Energyup();
    EXPECT_EQ(lit_bars(), 10);
}

TEST_F(EnergyPopup, ShowsTheWaitAndLeavesTheLivesLabel) {
    open(3, 1);
    // One second of the 900 has gone, which leaves 899, or 14 : 59.
    EXPECT_EQ(countdown->text, "Waiting Time 14 : 59");
    EXPECT_EQ(lives->text, "5");
    EXPECT_EQ(popup->Energycount, 3);
}

TEST_F(EnergyPopup, CopiesTheStoredCountWhenCreated) {
    settings::set_int("GameLifes", 0);
    auto& bare = scenes::create("Energypage").add<Energuypage>();
    EXPECT_EQ(bare.Energycount, 0);
    EXPECT_EQ(Energuypage::Mee.get(), &bare);
}

TEST_F(EnergyPopup, AClockSetBackShowsAWaitAboveFifteenMinutes) {
    open(5, -1000);
    // The start lies 1000 s ahead. One whole interval of 900 is taken off for a life, 5 to 4, and
    // the start stays 100 s ahead, so the wait is 900 + 100 = 1000 s, or 16 : 40.
    EXPECT_EQ(countdown->text, "Waiting Time 16 : 40");
    EXPECT_EQ(settings::get_int("GameLifes"), 4);
}

TEST_F(EnergyPopup, TheLastSecondKeepsTheTextUntilTheRefill) {
    open(3, 899);
    EXPECT_EQ(countdown->text, "Waiting Time 00 : 01");
    // 899.6 s have passed, so no life is due yet. The next step brings it to 900.1 s, which pays
    // the life and starts a full interval.
    now += 0.6;
    run_seconds(0.5f);
    EXPECT_EQ(countdown->text, "Waiting Time 00 : 01");
    now += 0.5;
    run_seconds(0.5f);
    EXPECT_EQ(countdown->text, "Waiting Time 15 : 00");
    EXPECT_EQ(popup->Energycount, 4);
}

TEST_F(EnergyPopup, AFreeLivesWindowShowsEnergyOnlyOnTextInTheWorld) {
    // The window was given two hours before noon and still counts as open. Only isGUIText differs
    // between this test and the next.
    settings::set_text("GivenLives", "2030-01-31 10:00:00");
    open(4, 60);
    EXPECT_EQ(countdown->text, "Waiting Time 14 : 00");
    EXPECT_EQ(lives->text, "Energy");
}

TEST_F(EnergyPopup, AFreeLivesWindowLeavesScreenLabels) {
    settings::set_text("GivenLives", "2030-01-31 10:00:00");
    open(4, 60, true);
    EXPECT_EQ(countdown->text, "Waiting Time 14 : 00");
    EXPECT_EQ(lives->text, "5");
}

TEST_F(EnergyPopup, LightsTheFirstBarsOfTheRow) {
    open(10, 0);
    // Counts outside the row are clamped: 12 lights ten bars and -2 lights none. The check on the
    // first bar shows that the row fills from its front.
    for (const auto& [count, lit] : {std::pair{0, 0}, {3, 3}, {10, 10}, {12, 10}, {-2, 0}}) {
        popup->Checkbars(count);
        EXPECT_EQ(lit_bars(), lit) << count;
        EXPECT_TRUE(popup->Energybars[0]->active() == (lit > 0)) << count;
    }
    popup->Energycount = 8;
    popup->Increaseenergy();
    EXPECT_EQ(lit_bars(), 6);
    popup->Decreaseenergy();
    EXPECT_EQ(lit_bars(), 8);
}

TEST_F(EnergyPopup, SlidesInAndOutWithTheStoredCount) {
    open(4, 0);
    popup->Energyup();
    EXPECT_TRUE(popup->Isenergyshowing);
    run_seconds(0.5f);
    EXPECT_EQ(popup->Energyset->position().y, 0);
    EXPECT_EQ(lit_bars(), 4);

    // The store changes behind the popup's back, so two lit bars after Energydown show that it
    // reads the stored count again.
    settings::set_int("GameLifes", 2);
    popup->Energydown();
    EXPECT_FALSE(popup->Isenergyshowing);
    EXPECT_EQ(lit_bars(), 2);
    run_seconds(0.45f);
    EXPECT_EQ(popup->Energyset->position().y, 0);  // the parts fade first, and the panel leaves after them
    run_seconds(0.2f);
    EXPECT_EQ(popup->Energyset->position().y, 50);
}

}  // namespace
