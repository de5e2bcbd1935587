#pragma once

#include "playtest/driver.h"

struct Answer {
    bool ok;
    std::string json;
};

/// Carries out one line of a script.
Answer run_command(Driver& game, const std::string& line);
