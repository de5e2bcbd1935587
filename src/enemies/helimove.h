#pragma once

#include <string>

#include "platform/scene/behaviour.h"

/// An enemy helicopter: it hops between hover points until its passenger is dead, then flies off.
class Helimove : public Behaviour {
public:
    Ref<Object> Helienemyobj;  ///< activated as the helicopter arrives
    Ref<Object> Finalpoint;
    Ref<Object> Helixback, Helixtop;  ///< the rotors
    List<Ref<Object>> Movepoints;
    Vec3 Rotatinvalue{};  ///< its angles at rest

    void Movenow();
    void Stopmove();
    void Finalpointtoreach();

private:
    void on_start() override;
};

/// A rotor, which turns in two alternating steps for ever.
class Heliwing : public Behaviour {
public:
    std::string Axisname = "X";
    float Timetofinish = 0;  ///< of each step
    float Rot1value = 180;
    float Rot2value = 90;

    void Rotate1();
    void Rotate2();

private:
    void on_start() override { Rotate1(); }
    void spin(float degrees, void (Heliwing::*next)());
};
