#pragma once

#include "platform/scene/behaviour.h"

class Agent;

/// Runs the player's character over the navigation mesh, skids it in and reports its arrival.
/// It is switched off between runs: Player::Run switches it on, and Player::Idle off.
class AIMOVE : public Behaviour {
public:
    static inline Ref<AIMOVE> Mee;

    Ref<Object> waypoint;  ///< the destination marker of the current run
    Ref<Agent> Meshagent;
    float dist = 0;           ///< what is left of the run
    float diff = 0;           ///< the run's length along z, in whole units
    float Difftocompare = 0;  ///< the arrival radius
    bool Isleft = false;
    bool Isright = false;

    /// Starts a run to a world position.
    void Movetopos(float x, float y, float z);
    void Makesmallskid();
    /// These raise their flag for half a second.
    void Leftmove();
    void Rightmove();
    void Makefalse();

private:
    void on_create() override;
    void on_late_frame() override;
    void arrive();
};
