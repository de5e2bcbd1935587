#pragma once

#include "platform/scene/behaviour.h"

/// A bomb that the player shoots to stop the vans. It ignores the shot until they have set off.
class Bombexplosion : public Behaviour {
public:
    Ref<Object> Explosionobj;
    Ref<Object> Cameraobj;
    Ref<Object> Stopingobj;  ///< the barrier that the safe bomb tips over
    bool Makevalue = false;  ///< whether the vans hold once the road has dropped

    /// The road bomb: drops the road around it and throws the vans on it.
    void Blastnow();
    /// The safe bomb: tips the barrier.
    void Safeblast();
    void Disablebombeffect();
    void Checknow();

private:
    void on_start() override;
    const MessageTable& messages() const override;

    void go_off();
    /// After the safe blast: once the barrier is down, the view and the controls go back to the player.
    void give_back_view();
};
