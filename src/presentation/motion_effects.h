#pragma once

// Decorations that move or turn by themselves.

#include <string>

#include "platform/scene/behaviour.h"

/// Lets a camera mount creep to and fro: each long move is replaced by the opposite one soon after it begins.
class camera : public Behaviour {
public:
    Ref<Object> camPostion;

    void CamMoving();
    void CamMoving2();

private:
    void on_start() override { after(0, &camera::CamMoving2); }
    void drift_to(float z, void (camera::*next)());
};

/// Swings about one of its own axes, by Value1 degrees and then by Value2.
class Rotateobj : public Behaviour {
public:
    std::string Axisname = "y";
    float Value1 = 0;
    float Value2 = 0;
    float Timevalue = 0;
    float Delayvalue = 0;

    void Rotate1() { swing(Value1, &Rotateobj::Rotate2); }
    void Rotate2() { swing(Value2, &Rotateobj::Rotate1); }

private:
    void on_enable() override { Rotate1(); }
    void swing(float degrees, void (Rotateobj::*next)());
};

/// Spins backwards in whole turns.
class Pingpong : public Behaviour {
public:
    std::string Axis = "Z";
    float timetofinish = 1.5f;

    /// Once either is called, the object flips between facing away and facing front every second.
    void Rotate() { flip_to(180, &Pingpong::Rotate1); }
    void Rotate1() { flip_to(0, &Pingpong::Rotate); }

private:
    void on_start() override;
    void flip_to(float heading, void (Pingpong::*next)());
};

/// Turns by so many degrees a frame about its own axes.
class rotateobject : public Behaviour {
public:
    float Xrot = 0;
    float Yrot = 5;
    float Zrot = 0;

private:
    void on_frame() override { object().turn_by({Xrot, Yrot, Zrot}); }
};

/// An endless road: this segment and three more slide down z, and start again from the far end.
class LoopingPath : public Behaviour {
public:
    static inline Ref<LoopingPath> mee;
    float speed = 0.05f;  ///< units a frame
    Vec3 offset{};
    Ref<Object> path2, path3, path4;

private:
    void on_create() override { mee = this; }
    void on_start() override { offset = {0, 0, speed}; }
    void on_frame() override;
};

/// Marks a car that is meant to drift. It does not move the car.
class Cardrifting : public Behaviour {
public:
    void Makecardrift() {}
};

/// A camera for trying things out: it faces Target, which follows the held pointer's pixels as world coordinates.
class Newcam : public Behaviour {
public:
    Ref<Object> Target;

private:
    void on_frame() override;
};
