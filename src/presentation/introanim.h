#pragma once

#include <string>

#include "platform/scene/behaviour.h"

/// Plays a timed sequence of animator states, round and round, or up to the first whose delay is 0 or less.
class Introanim : public Behaviour {
public:
    Ref<Object> Playanim;
    List<std::string> Clipname;  ///< the states
    List<float> Delay;           ///< seconds to stay in each
    int i = 0;

    void Playnow();

private:
    void on_start() override;
};
