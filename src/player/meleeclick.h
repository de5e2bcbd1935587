#pragma once

#include "platform/scene/behaviour.h"

/// The turning needle of the take-down dial.
class Meleeclick : public Behaviour {
public:
    static inline bool Returnrotation = false;
    /// Take-downs so far in this mission, up to 3; chooses the zone.
    static inline int Clickcount = 0;
    bool Ismeleenow = false;  ///< the needle has been stopped on the zone
    int Hitcount = 0;         ///< 1 while its tip is over the zone
    List<Ref<Object>> Allyellows;

    /// Judges a press of the melee button.
    void Checkstatus();
    void Setyellows(int Num);

private:
    void on_enable() override;
    void on_late_frame() override;
};

/// The needle's tip, on a child of the needle with a FlatCollider.
class Meleecheck : public Behaviour {
    void on_flat_trigger_enter(FlatCollider& other) override;
    void on_flat_trigger_exit(FlatCollider& other) override;
};
