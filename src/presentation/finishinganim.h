#pragma once

#include "platform/scene/behaviour.h"

/// Shows a staged last scene in place of the player, then completes the mission.
class Finishinganim : public Behaviour {
public:
    static inline Ref<Finishinganim> Mee;
    Ref<Object> Objecttoshow;
    float Duration = 3;
    int Settoshow = 1;  ///< an index into Sets, and the "Animcount" of that set
    bool Isshown = false;
    List<Ref<Object>> Sets;  ///< each has a child "Player" with an animator

    void Showfinalanim();
    void Showcomplete();

private:
    void on_start() override;
};

/// The camera of the last scene. Each time it is switched on it plays the choreography of the set being shown.
class Finishcam : public Behaviour {
public:
    Ref<Object> Objecttolook;  ///< what it keeps looking at (the glide)
    Ref<Object> Camtoreach;    ///< where it glides to, once this is switched on again
    Ref<Object> Lapobj;        ///< the laptop's lid
    Ref<Object> Bar;           ///< the progress bar, which fills along its x scale
    Ref<Object> Serverlap;     ///< the server's sliding tray
    Ref<Object> Serverlaptop;  ///< the lid on that tray
    float speed = 0.5f;        ///< of the glide, against the frame's time

    /// A pause with the camera on its target, then a glide to a spot.
    void Lookcd();
    /// A laptop opens and its bar fills.
    void Looklap();
    /// A server's tray slides out, its lid opens and its bar fills.
    void Lookserver();
    void Enablecd();

private:
    void on_enable() override;
    void on_late_frame() override;
};
