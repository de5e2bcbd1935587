#pragma once

#include "platform/event.h"
#include "platform/scene/behaviour.h"

/// The lives store: at most ten lives, one spent on each mission start, and one regained for every 900 seconds of
/// wall-clock time, also while the game is not running. One store serves the whole run, across scene loads.
class CountTimer : public Behaviour {
public:
    static constexpr int MAX_NO_OF_LIVES = 10;
    /// Seconds of wall-clock time per regained life.
    static constexpr int TimeToGetLife = 900;

    // The stored keys.
    static constexpr const char* GameLifes = "GameLifes";
    static constexpr const char* CounterTimeKey = "CounterTime";
    /// Present while a free-lives window is open, during which a mission start costs nothing.
    static constexpr const char* GivenLives = "GivenLives";

    /// The count in memory, always the same as the stored one once loaded.
    static inline int NoOfLives = 0;
    /// Raised by the refill tick with the whole seconds left until the next life.
    static inline Event<int> UpdateTimerTextsEvent;
    /// Raised by AddLives with the new count.
    static inline Event<int> UpdateLivesTextEvent;

    /// The start of the running refill interval, in wall-clock seconds; the next life is due 900 s later.
    double CounterTime = 0;
    /// While the tick runs: the seconds left until the next life, as last computed.
    double TimeDifference = 0;

    /// The store, found or made on first use.
    static CountTimer& Instance();

    /// Loads the count, pays out the lives earned while away, and starts the refill tick.
    void SetDefaults();
    /// Spends one life for a mission start, unless a free-lives window is open.
    void DecreaseLive();
    void AddLives(int addLives);
    void AddLives() { AddLives(2); }
    /// The refill tick, twice a second in game time while the store is not full.
    void GetTimeDifference();

private:
    static inline Ref<CountTimer> _instance;
    /// Whether NoOfLives and CounterTime have been read from the stored settings in this run.
    static inline bool loaded_ = false;

    void on_create() override;
    void StartTimer();
    /// Reads the stored count and interval start, writing the full count on a fresh install.
    void load();
    void load_once();
    /// Clamps the count and stores it.
    void store_count();
    void begin_interval_now();
    void start_tick();
};
