#pragma once

#include "platform/scene/behaviour.h"

/// The pause panel: the game stands still for as long as it is active. It also keeps the game-wide mute flag.
class Pausescreen : public Behaviour {
public:
    static inline bool Ismute = false;

    Ref<Object> Blackbg, Pausebg;
    Ref<Object> Resume, Sound, Home;  ///< Sound carries its own label
    Ref<Object> Rolloverobj1;         ///< the sound button's plate while sound is on
    Ref<Object> Rolloverobj2;         ///< and while it is off

    /// Sets the flag and silences or restores all sound with it, also that of objects that are not active yet.
    static void set_mute(bool mute);

    void Pauseup();
    void toggle_sound();

private:
    void on_enable() override;
    void on_disable() override;

    void make_transparent();
    void publish_sound_setting();
};
