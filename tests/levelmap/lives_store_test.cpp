/*
 * Checks the arithmetic of the lives store: what a load pays for time away, what the running tick
 * pays, and what spending or adding a life does to the count and to the interval's start. Tests
 * write the stored count and start relative to noon, move the clock by hand, and usually call
 * SetDefaults, which loads the store and starts the tick. Results are read back from the settings,
 * so they cover what would outlive a restart. The load and the tick pay differently, and each has
 * its own tests.
 */
#include <cmath>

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

/// A lives store on a clock that the test moves.
class LivesStore : public testing::Test {
protected:
    double now = noon;

    LivesStore() {
        // Wall time stands still unless a test changes now. run_frames and run_seconds only give
        // the tick a chance to look at it.
        wall_clock::replace([this] { return now; });
    }

    static CountTimer& store() { return CountTimer::Instance(); }
    static int stored_lives() { return settings::get_int("GameLifes"); }
    /// The stored interval start, against noon.
    static double stored_start() { return *wall_clock::from_text(settings::get_text("CounterTime")) - noon; }
    // A negative start lies before noon, so it gives the seconds already spent in the interval.
    static void store_state(int lives, double start) {
        settings::set_int("GameLifes", lives);
        settings::set_text("CounterTime", wall_clock::to_text(noon + start));
    }
};

TEST_F(LivesStore, AFreshInstallIsFullAndItsTickStops) {
    std::vector<int> reported;
    CountTimer::UpdateTimerTextsEvent.add([&](int seconds) { reported.push_back(seconds); });
    store().SetDefaults();
    EXPECT_EQ(stored_lives(), 10);
    // A full store needs no interval, so a fresh one is loaded without writing a start.
    EXPECT_FALSE(settings::has("CounterTime"));
    run_seconds(2);
    EXPECT_EQ(reported, (std::vector<int>{0, 900}));  // the span was never computed before the first report
    EXPECT_FALSE(store().is_pending(&CountTimer::GetTimeDifference));
}

// One row holds a stored state and what a load must make of it. Starts are signed, negative for
// the past, while away is positive for the past.
struct TimeAway {
    const char* name;
    int lives;
    double away;  ///< seconds since the stored interval start
    int lives_after;
    double start_after;  ///< against now
};

class LivesStoreAway : public LivesStore, public testing::WithParamInterface<TimeAway> {};

TEST_P(LivesStoreAway, PaysTheWholeIntervalsAndKeepsTheStartedOne) {
    const TimeAway& away = GetParam();
    store_state(away.lives, -away.away);
    store().SetDefaults();
    EXPECT_EQ(CountTimer::NoOfLives, away.lives_after);
    EXPECT_EQ(stored_lives(), away.lives_after);
    EXPECT_EQ(stored_start(), away.start_after);
    // The start in memory is checked beside the stored one, as the two must not drift apart.
    EXPECT_DOUBLE_EQ(store().CounterTime - noon, away.start_after);
}

// Two hours, ten minutes and 30 s are 7830 s: eight whole intervals take 7200 and leave 630, and 3
// + 8 is capped at 10. For 3900 s, four intervals leave 300 and 2 + 4 = 6. A start 1000 s ahead
// costs one life and stays 100 s ahead, and the count doesn't go below 0.
const TimeAway times_away[] = {
    {"TwoHoursWithThreeLives", 3, 2 * 3600 + 10 * 60 + 30, 10, -630},
    {"AnHourWithTwoLives", 2, 3900, 6, -300},
    {"OneIntervalWithNineLives", 9, 900, 10, 0},
    {"AMomentWithFiveLives", 5, 899, 5, -899},
    // A clock set back costs a life for each whole interval that the start lies ahead.
    {"ClockSetBackFar", 5, -1000, 4, 100},
    {"ClockSetBackFarAtNoLives", 0, -1000, 0, 100},
    {"ClockSetBackALittle", 5, -500, 5, 500},
    {"FullStoresAreLeftAlone", 10, 5000, 10, -5000},
};
INSTANTIATE_TEST_SUITE_P(, LivesStoreAway, testing::ValuesIn(times_away),
                         [](const auto& info) { return info.param.name; });

TEST_F(LivesStore, TheTickReportsTheWaitAndPaysOneLifePerInterval) {
    std::vector<int> reported;
    CountTimer::UpdateTimerTextsEvent.add([&](int seconds) { reported.push_back(seconds); });
    store_state(2, -3900);
    store().SetDefaults();
    run_frames(1);
    // The load paid four lives, 2 to 6, and left 300 s of the interval spent, so 600 remain.
    EXPECT_EQ(reported.back(), 600);

    // Suspended for 40 minutes without a scene load: the tick pays one life only, and starts over at that moment.
    now += 2400;
    run_seconds(0.5f);
    // 300 + 2400 = 2700 s would be three intervals for a load, but the tick takes 6 only to 7 and
    // drops the rest by starting over.
    EXPECT_EQ(stored_lives(), 7);
    EXPECT_EQ(stored_start(), 2400);
    EXPECT_EQ(reported.back(), 900);
}

TEST_F(LivesStore, TheLastRefillStopsTheTick) {
    store_state(9, -890);
    store().SetDefaults();
    run_seconds(1);
    // A second of game time pays nothing while the clock stands at 890 s. The 10 s added next
    // reach exactly 900, which is enough.
    EXPECT_EQ(stored_lives(), 9);
    now += 10;
    run_seconds(1);
    EXPECT_EQ(stored_lives(), 10);
    EXPECT_EQ(stored_start(), 10);
    EXPECT_FALSE(store().is_pending(&CountTimer::GetTimeDifference));
}

TEST_F(LivesStore, AStartFromAFullStoreBeginsAnIntervalAndLaterOnesKeepIt) {
    store_state(10, -5000);
    store().SetDefaults();
    now += 30;
    // The start left over from the full store is 5030 s old by now. If it were kept, the life just
    // spent would be refilled at once.
    store().DecreaseLive();
    EXPECT_EQ(stored_lives(), 9);
    EXPECT_EQ(stored_start(), 30);
    EXPECT_TRUE(store().is_pending(&CountTimer::GetTimeDifference));
    EXPECT_EQ(log_lines_with(">>>>DecreaseLive>>>>"), 1);

    now += 60;
    // Twelve starts against nine lives show that the count stops at 0, and the start at 30 shows
    // that only leaving a full store begins an interval.
    for (int spent = 0; spent < 12; ++spent) store().DecreaseLive();
    EXPECT_EQ(stored_lives(), 0);
    EXPECT_EQ(stored_start(), 30);
}

TEST_F(LivesStore, AFreeLivesWindowMakesAStartFree) {
    store_state(5, 0);
    settings::set_text("GivenLives", "2030-01-31 11:00:00");
    store().DecreaseLive();
    EXPECT_EQ(stored_lives(), 5);
    // A free start returns without the log line that a paid one writes.
    EXPECT_EQ(log_lines_with(">>>>DecreaseLive>>>>"), 0);
}

TEST_F(LivesStore, ChangesBeforeTheFirstLoadStartFromTheStoredCount) {
    settings::set_int("GameLifes", 4);
    // SetDefaults hasn't run, so the change must take the stored 4 as its base and not whatever
    // the static count holds.
    store().AddLives(1);
    EXPECT_EQ(stored_lives(), 5);
    store().DecreaseLive();
    EXPECT_EQ(stored_lives(), 4);
}

TEST_F(LivesStore, AFreshInstallsFirstChangeStartsFromAFullStore) {
    store().DecreaseLive();
    EXPECT_EQ(stored_lives(), 9);
}

TEST_F(LivesStore, AnUnreadableStartReadsAsNow) {
    settings::set_int("GameLifes", 3);
    // The day comes first here, which the clock's text form doesn't accept. Read as a date it
    // would lie an hour back and pay four lives.
    settings::set_text("CounterTime", "31/01/2030 11:00:00");
    now += 0.75;  // lost with the stored form's fraction of a second
    store().SetDefaults();
    EXPECT_EQ(stored_lives(), 3);
    EXPECT_EQ(stored_start(), 0);
}

TEST_F(LivesStore, AddingLivesTellsTheLabelsAndRedrawsTheBars) {
    auto& popup = scenes::create("Energypage").add<Energuypage>();
    popup.Energyset = popup.object().add_child("Energyset");
    for (int bar = 0; bar < 10; ++bar) popup.Energybars.push_back(popup.Energyset->add_child("Bar"));
    std::vector<int> told;
    CountTimer::UpdateLivesTextEvent.add([&](int lives) { told.push_back(lives); });
    store_state(10, 0);
    store().SetDefaults();

    store().AddLives(1);
    store().AddLives();
    // Listeners are told the count after the cap, and are told even when nothing changed.
    EXPECT_EQ(told, (std::vector<int>{10, 10}));
    EXPECT_EQ(stored_lives(), 10);
    EXPECT_TRUE(popup.Energybars.back()->active());

    settings::set_int("GameLifes", 2);
    store().SetDefaults();
    // Called without a number it adds two lives, 2 to 4, so the fourth bar is lit and the fifth is
    // not.
    store().AddLives();
    EXPECT_EQ(told.back(), 4);
    EXPECT_TRUE(popup.Energybars[3]->active());
    EXPECT_FALSE(popup.Energybars[4]->active());
}

TEST_F(LivesStore, OneStoreServesEveryCaller) {
    CountTimer& first = store();
    EXPECT_EQ(&store(), &first);
    // Instance creates the store on first use and finds it again later. A second store would mean
    // a second tick paying lives.
    EXPECT_EQ(scenes::all<CountTimer>().size(), 1u);
}

}  // namespace
