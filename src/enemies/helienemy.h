#pragma once

#include "platform/scene/behaviour.h"

/// Keeps a soldier on his seat in a helicopter, which leaves when he is gone.
class Helienemy : public Behaviour {
public:
    Ref<Object> Enemypos;          ///< the seat
    Ref<Object> Helicopterobject;  ///< carries Helimove

    void Stophelicoptermove();

private:
    void on_frame() override;
    void on_disable() override;
};
