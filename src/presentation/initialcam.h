#pragma once

#include "platform/scene/behaviour.h"

/// Opens a mission: flies the gameplay camera along the scene's "Path1", then hands it to the player.
class Initialcam : public Behaviour {
public:
    Ref<Object> Targetlookobj;  ///< faced during the flight
    float Timetofinish = 5;

    /// The hand-over; it happens only once.
    void Stopnewenable();

private:
    void on_start() override;
    void on_late_frame() override;

    bool Stopnow = false;
};
