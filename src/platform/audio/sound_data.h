#pragma once

// Private to the audio code.

#include "platform/audio/sound.h"

struct SoundData {
    std::string name;
    float length;
    std::function<std::vector<float>()> synthesise;
};
