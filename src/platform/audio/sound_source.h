#pragma once

#include "platform/audio/sound.h"
#include "platform/scene/component.h"

/// Plays sounds from its object, in real time. It falls silent when it stops being live, and can't play until it is.
class SoundSource : public Component {
public:
    Sound clip;
    bool loop = false;
    bool mute = false;
    float volume = 1;
    float pitch = 1;
    bool play_on_enable = false;
    bool positional = false;   ///< heard from its place, by the main camera or else the first perspective one
    float full_distance = 10;  ///< positional: it fades beyond this
    float far_distance = 0;    ///< positional: out of hearing from here on, having faded out evenly; 0 for no limit

    /// Plays `clip` from its start, after `delay` seconds.
    void play(float delay = 0);
    /// Makes `sound` the clip, looped or not, and plays it from its start.
    void play(const Sound& sound, bool looped);
    /// Plays a sound on top of whatever is playing.
    void play_once(const Sound& sound, float loudness = 1);
    void stop();
    /// Counted in frames, so the answer is the same with or without a sound device.
    bool is_playing() const { return !voices_.empty(); }

private:
    friend struct Mixer;

    /// One sound on its way.
    struct Voice {
        Sound sound;
        float loudness = 1;
        bool is_clip = false;
        float wait = 0;     ///< seconds until it begins
        double played = 0;  ///< seconds into the sound
        int channel = 0;    ///< of the output; 0 while it is not heard
    };

    void on_enable() override;
    void on_disable() override { stop(); }
    void begin(Voice voice);

    std::vector<Voice> voices_;
};
