#pragma once

#include "platform/scene/behaviour.h"

/// A volume that releases the post holders it touches into the ordinary cover cycle.
class Aicheckpos : public Behaviour {
    void on_start() override;
    void on_trigger_enter(Collider& other) override;
};

/// The space in front of a soldier's head in which he notices the player, or a dead comrade.
class Enemychecker : public Behaviour {
    void on_frame() override;
    void on_trigger_enter(Collider& other) override;
};
