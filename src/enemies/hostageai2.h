#pragma once

#include "platform/scene/behaviour.h"

/// The executioner: runs to the hostage and fires, some time after the alert or else half way through the countdown.
class HostageAI2 : public Behaviour {
public:
    float Timetoshoothostage = 8;  ///< from the alert to the run

    Ref<Object> Hostage;
    Ref<Object> Hostagepos;  ///< where he stops
    Ref<Object> Aimpos;
    Ref<Agent> Meshobject;
    Ref<Animator> Playeranim;
    bool Activenow = false;  ///< the run has begun
    bool Islook = false;     ///< he has opened fire

    /// The alert has reached him.
    void Findhostage();
    void Findnow();
    void Makerun();
    void Standpose();

private:
    void on_start() override;
    void on_late_frame() override;
};
