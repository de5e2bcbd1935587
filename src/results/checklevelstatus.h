#pragma once

#include "platform/scene/behaviour.h"

/// The result scene. The mission leaves its outcome and statistics in the class-wide fields.
class Checklevelstatus : public Behaviour {
public:
    /// "Levelcomplete" or "Levelfail".
    static inline std::string Showgroup;
    static inline int Noofkilled = 0;
    static inline int Noofheadshots = 0;
    static inline int remainingDuration = 0;
    static inline int Totalaccuracy = 0;
    static inline int Totaltimebonus = 0;
};
