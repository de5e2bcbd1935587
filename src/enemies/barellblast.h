#pragma once

#include "platform/scene/behaviour.h"

/// An explosive barrel: it hurts everyone near it, raises the alert, and is a loose wreck from then on.
class Barellblast : public Behaviour {
public:
    Ref<Object> Explosionpar;
    float Helathtobededucted = 1000;  ///< to each part of an enemy in reach; the player takes a fiftieth
    Ref<Object> Brokenobj;

    void Blastnow();

private:
    void on_start() override;
    const MessageTable& messages() const override;
};

/// A great explosion: kills every enemy around it whenever it is shown.
class Bombeffect : public Behaviour {
    void on_enable() override;
};
