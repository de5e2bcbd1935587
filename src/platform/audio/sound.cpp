/*
 * Builds sounds that carry their synthesis function unrun, and reads their length and name, with
 * null standing for no sound.
 */
#include "platform/audio/sound_data.h"

Sound make_sound(std::string name, float length, std::function<std::vector<float>()> synthesise) {
    return std::make_shared<const SoundData>(SoundData{std::move(name), length, std::move(synthesise)});
}

float length_of(const Sound& sound) { return sound ? sound->length : 0; }

const std::string& name_of(const Sound& sound) {
    // Static, so the returned reference stays valid.
    static const std::string none;
    return sound ? sound->name : none;
}
