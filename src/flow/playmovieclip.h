#pragma once

#include "platform/scene/behaviour.h"

/// Plays the intro movie when it starts.
class Playmovieclip : public Behaviour {
public:
    static constexpr const char* movie_file = "Movie.mp4";

    Routine Playmovieclipfunc();

private:
    void on_start() override { run(Playmovieclipfunc()); }
};
