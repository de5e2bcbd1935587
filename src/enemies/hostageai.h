#pragma once

#include "platform/scene/behaviour.h"

/// The captor: once he is hurt he has 7 s to live, or he turns on the hostage and the mission is lost.
class HostageAI : public Behaviour {
public:
    Ref<Animator> Playeranim;
    Ref<Object> Movepoint;     ///< the far end of his patrol
    Ref<Object> Targetobject;  ///< what he turns to as he fires
    Ref<Object> Hostagecamera;
    int Speed = 5;

    Ref<Agent> Meshobj;
    Vec3 Initialpos{};
    Vec3 Destpos{};
    int Walkcount = 0;
    bool Ischecking = false;    ///< he has been hurt
    bool Islooktarget = false;  ///< he is firing at the hostage
    float Checkdistance = 0;

    void Walk();
    /// He has been hit.
    void Checkfortarget();
    void Playeridentified();
    void Makelevelfail();

private:
    void on_create() override;
    void on_start() override;
    void on_late_frame() override;

    bool can_move() const;
};
