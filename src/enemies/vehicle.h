#pragma once

#include <string>

#include "platform/scene/behaviour.h"

/// The driven wheel of a van. The marked van's wheel also decides the mission, by the zones that it enters.
class Vehicle : public Behaviour {
public:
    static inline Ref<Vehicle> Mee;    ///< the marked van
    static inline bool Isstop = true;  ///< every van holds

    bool Checkforthis = false;  ///< this is the marked van
    float Timetostart = 5;
    float Power = 5000;
    std::string Status;  ///< the last zone entered

    void Timetostartfunc() { Isstop = false; }
    void Checkstatus();

private:
    void on_start() override;
    void on_late_frame() override;
    void on_trigger_enter(Collider& zone) override;
};

/// Picks the marked van.
class Enemyvan : public Behaviour {
public:
    List<Ref<Object>> Mainwheels;
    List<Ref<Object>> Flags;  ///< each van's mark, in the same order

private:
    void on_create() override;
};
