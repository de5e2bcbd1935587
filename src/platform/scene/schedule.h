#pragma once

#include "platform/scene/behaviour.h"

/// Inside the engine: the timed calls and the routines of all behaviours.
struct Schedule {
    /// Runs the calls that are due, by time and then in the order they were asked for.
    static void run_timed_calls();
    static void resume_routines();
    static void resume_at_frame_end();
    static void clear();

    static unsigned routine_epoch(const Behaviour& host) { return host.routine_epoch_; }
};
