/*
 * Keeps the player's lives and refills them by wall-clock time. The stored settings hold the count
 * and the start of the running interval, and load copies both into memory. SetDefaults pays out
 * the time spent away and starts the tick, after which GetTimeDifference adds lives as they fall
 * due. Changes to the count end in store_count, which clamps it to 0 to 10 before writing it.
 */
#include "levelmap/counttimer.h"

#include <algorithm>
#include <cmath>

#include "levelmap/energuypage.h"
#include "platform/device/settings.h"
#include "platform/device/wall_clock.h"
#include "platform/log.h"
#include "platform/scene/scenes.h"

namespace {

/// The stored form loses the fraction of a second, and a text that is no date and time reads as now.
double read_interval_start() {
    const std::string stored = settings::get_text(CountTimer::CounterTimeKey);
    const double now = wall_clock::now();
    return wall_clock::from_text(stored).value_or(*wall_clock::from_text(wall_clock::to_text(now)));
}

void store_interval_start(double time) { settings::set_text(CountTimer::CounterTimeKey, wall_clock::to_text(time)); }

}  // namespace

CountTimer& CountTimer::Instance() {
    if (_instance) return *_instance;
    // A store already placed in a scene is taken over before a new one is made, so that two do not
    // count side by side.
    if (const auto found = scenes::all<CountTimer>(); !found.empty())
        _instance = found.front();
    else
        _instance = scenes::create("Lives").add<CountTimer>();
    return *_instance;
}

void CountTimer::on_create() {
    if (!object().parent()) object().keep_across_scenes();
}

void CountTimer::load() {
    if (!settings::has(GameLifes)) settings::set_int(GameLifes, MAX_NO_OF_LIVES);
    NoOfLives = settings::get_int(GameLifes);
    CounterTime = read_interval_start();
    loaded_ = true;
}

// A life can be spent or added before SetDefaults has run. Without this, the change would start
// from the initial 0 and overwrite the stored count.
void CountTimer::load_once() {
    if (!loaded_) load();
}

void CountTimer::store_count() {
    NoOfLives = std::clamp(NoOfLives, 0, MAX_NO_OF_LIVES);
    settings::set_int(GameLifes, NoOfLives);
}

void CountTimer::begin_interval_now() {
    CounterTime = wall_clock::now();
    store_interval_start(CounterTime);
}

void CountTimer::start_tick() { every(0, 0.5f, &CountTimer::GetTimeDifference); }

void CountTimer::SetDefaults() {
    load();
    if (NoOfLives < MAX_NO_OF_LIVES) {
        // Whole intervals since the start are paid out; the started one keeps the time already spent in it.
        // A clock set back makes the span negative, and costs a life per interval.
        const double elapsed = wall_clock::now() - CounterTime;
        TimeDifference = elapsed;
        NoOfLives += static_cast<int>(std::trunc(elapsed / TimeToGetLife));
        store_count();
        // With 2000.5 s elapsed, two lives are paid out, left_over is 200 and the start moves on
        // by 1800.5 s, so 200 s of the next interval are already served.
        const double left_over = std::trunc(std::fmod(elapsed, static_cast<double>(TimeToGetLife)));
        TimeDifference = std::trunc(elapsed * 1000) / 1000 - left_over;
        CounterTime += TimeDifference;
        store_interval_start(CounterTime);
    }
    start_tick();
}

void CountTimer::DecreaseLive() {
    if (settings::has(GivenLives)) return;
    StartTimer();
    logs::debug(">>>>DecreaseLive>>>>");
}

void CountTimer::StartTimer() {
    load_once();
    // At 0 this gives -1 for a moment; store_count brings it back to 0.
    --NoOfLives;
    // Going from 10 to 9 restarts the clock. Going from 9 to 8 leaves it alone, so the time
    // already waited for the next life is kept.
    if (NoOfLives == MAX_NO_OF_LIVES - 1) {  // the store was full: a new interval begins
        begin_interval_now();
        start_tick();
    }
    store_count();
}

void CountTimer::AddLives(int addLives) {
    load_once();
    NoOfLives += addLives;
    // From 9, adding 2 gives 11, which is clamped to 10 before the event and the bars see it.
    store_count();
    UpdateLivesTextEvent.raise(NoOfLives);
    if (Energuypage::Mee) Energuypage::Mee->Checkbars(settings::get_int(GameLifes));
}

void CountTimer::GetTimeDifference() {
    if (NoOfLives >= MAX_NO_OF_LIVES) {
        UpdateTimerTextsEvent.raise(static_cast<int>(std::trunc(TimeDifference)));
        cancel(&CountTimer::GetTimeDifference);
    }
    // An interval begun 100 s ago leaves 800.
    TimeDifference = CounterTime + TimeToGetLife - wall_clock::now();
    if (TimeDifference <= 0) {
        ++NoOfLives;
        store_count();
        // One tick pays one life at most, and the new interval counts from now, not from the
        // moment the life fell due.
        begin_interval_now();
        TimeDifference = CounterTime + TimeToGetLife - wall_clock::now();
    }
    UpdateTimerTextsEvent.raise(static_cast<int>(std::trunc(TimeDifference)));
}
