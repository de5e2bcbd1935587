#pragma once

// What the autoplayer does at close quarters: the take-down dial, and knives and bombs thrown at soldiers in reach.
// Like the rest of it, it looks at what is on screen and answers by touches alone.

#include "platform/list.h"
#include "playtest/driver.h"

class DisableplayerAI;

/// The dial is up and its button can be touched.
bool is_take_down_offered();
/// A take-down was offered, but its dial went away while the soldier still stands there: someone passed behind him.
/// Rising from cover and ducking again brings it back.
bool is_take_down_stale();
/// Waits for the dial's needle to lie over the lit zone, and presses.
void take_down(Driver& game);

/// Throws a knife at a soldier in reach, or a bomb where two stand together, now and then.
class Thrower {
public:
    explicit Thrower(Driver& game) : game_(game) {}

    /// False if it did nothing. While a throw is on its way it only watches.
    bool act();

private:
    bool throw_silently(const List<Ref<DisableplayerAI>>& near);
    bool throw_item(const char* button, Ref<Object> DisableplayerAI::*icon, const List<Ref<DisableplayerAI>>& aims);

    Driver& game_;
    float next_look_ = 0;
};
