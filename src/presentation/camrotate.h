#pragma once

#include "platform/scene/behaviour.h"

class Camera;
class Player;
struct Touch;

/// Turns the first-person view with the finger, the slower the farther the weapon's camera is zoomed in.
class Camrotate : public Behaviour {
public:
    static inline float Diff = 0;  ///< Camfollow::dragged while the finger moves

    Ref<Object> Camweapon;
    Vec2 DefaultRes{1200, 800};
    float minX = -100;    ///< the upper heading limit, despite its name
    float maxX = 100;     ///< the lower one
    bool Ishold = false;  ///< the view moves only while a finger is down, and for a second after

    void Makefalse() { Ishold = false; }
    static float ClampAngle(float angle, float min, float max);

private:
    void on_enable() override;
    void on_start() override;
    void on_disable() override { Diff = 0; }
    void on_late_frame() override;

    void follow(const Touch& touch);

    Ref<Camera> camweaponcam;
    Ref<Player> _player;
    Vec2 drag_start_{};  ///< the movement in the touch's first frame
    float Multiplier = 1;
    float rotationX = 0;  ///< the heading it turns towards
    float rotationY = 0;  ///< and the pitch, positive upwards
};
