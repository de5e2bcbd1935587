#pragma once

#include "platform/scene/behaviour.h"

/// The level map.
class Levelselection : public Behaviour {
public:
    /// The chosen level, from 1; 0 before any choice.
    static inline int Selectedlevel = 0;
    static inline int Selectedthemenumber = 0;
};
