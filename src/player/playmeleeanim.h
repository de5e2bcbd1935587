#pragma once

#include "platform/scene/behaviour.h"

/// Starts one figure of a take-down from its first frame whenever its set is shown.
class Playmeleeanim : public Behaviour {
public:
    int Animnumber = 0;
    bool Isset = false;  ///< play "Animation" and Animnumber; otherwise the number in the set's name ("Set4")

private:
    void on_enable() override;
};
