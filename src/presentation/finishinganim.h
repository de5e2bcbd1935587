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
