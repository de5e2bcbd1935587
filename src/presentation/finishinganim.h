#pragma once

#include "platform/scene/behaviour.h"

/// Shows a staged last scene in place of the player, then completes the mission.
class Finishinganim : public Behaviour {
public:
    static inline Ref<Finishinganim> Mee;
    Ref<Object> Objecttoshow;
    float Duration = 3;
    int Settoshow = 1;  ///< an index into Sets, and the variant that Finishcam plays
    bool Isshown = false;
    List<Ref<Object>> Sets;  ///< each has a child "Player" with an animator

    void Showfinalanim();
    void Showcomplete();

private:
    void on_start() override;
};

/// The finishing animation's camera, which also works its props.
class Finishcam : public Behaviour {
public:
    Ref<Object> Objecttolook;
    Ref<Object> Camtoreach;
    Ref<Object> Lapobj;
    Ref<Object> Bar;
    Ref<Object> Serverlap;
    Ref<Object> Serverlaptop;
    float speed = 0.5f;

    void Lookcd();
    void Enablecd();
    void Looklap();
    void Lookserver();

private:
    void on_enable() override;
    void on_late_frame() override;
};
