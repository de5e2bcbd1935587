#pragma once

// Trigger zones that cut away from the player's view to a camera of their own.

#include "platform/scene/behaviour.h"

/// Shows the hostage for a moment as the player passes, once.
class Showscene : public Behaviour {
public:
    Ref<Object> Hostagecam;

    void Shownow();
    void Disablenow();

private:
    void on_trigger_enter(Collider& other) override;
};

/// An enemy who reaches this zone has escaped, and the mission is lost.
class Enablecam : public Behaviour {
public:
    Ref<Object> Frontwheel;  ///< if set, the vans hold until he has escaped
    Ref<Object> Camerobj;

    void Makelevelfail();

private:
    void on_start() override;
    void on_trigger_enter(Collider& other) override;
};
