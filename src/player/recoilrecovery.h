#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/game_time.h"
#include "platform/scene/object.h"

/// Eases the weapon camera back to where the player aims. The guns only ever kick it away.
class RecoilRecovery : public Behaviour {
    static constexpr float rate = 6;

    void on_enable() override { object().set_local_rotation(no_rotation); }
    void on_frame() override {
        object().set_local_rotation(blend(object().local_rotation(), no_rotation, rate * game_time::delta()));
    }
};
