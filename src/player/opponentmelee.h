#pragma once

#include "platform/fwd.h"
#include "platform/scene/ref.h"

struct Opponentmelee {
    /// The root of the enemy who is offered for a take-down.
    static inline Ref<Object> Meleeopponent;
};
