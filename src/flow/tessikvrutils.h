#pragma once

#include <string>
#include <vector>

#include "platform/random.h"

struct TessikVRUtils {
    /// Made once per run, with the default seed.
    static inline Random _random{};

    /// The same texts in a random order; the input is left as it is.
    static std::vector<std::string> RandomizeStrings(const std::vector<std::string>& texts);
};
