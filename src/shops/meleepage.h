#pragma once

#include "platform/scene/behaviour.h"

/// The melee shop.
class Meleepage : public Behaviour {
public:
    /// The melee weapon of the next mission: 1 for the default, 2 to 6 for the shop's items.
    static inline int Meleecountselected = 1;
};
