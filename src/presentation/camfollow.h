#pragma once

#include "platform/scene/behaviour.h"

class Player;

/// The camera of the cover view. It orbits the player under a dragging finger, and flies to the player's
/// camera spots while he runs, plants a bomb, is dead or is out of time. Switched off until the intro ends.
class Camfollow : public Behaviour {
public:
    /// The value of `Diff`, here and in Camrotate, once a touch has turned out to be a drag.
    static constexpr float dragged = 10;

    static inline Ref<Camfollow> Mee;

    Ref<Object> Targetobj;  ///< the player, from the start on
    float distance = 5;
    float xSpeed = 120, ySpeed = 120;
    float yMinLimit = -20, yMaxLimit = 80;
    float XMinlimit = -120, Xmaxlimit = 120;
    float distanceMin = 0.5f, distanceMax = 15;
    float x = 0;     ///< the orbit's heading in the world
    float y = 0;     ///< its pitch
    float Diff = 0;  ///< `dragged` keeps the release from being taken for a tap
    Vec2 DefaultRes{1200, 800};
    float RotateAmount = 15;  ///< degrees per unit of mouse movement, for OrbitCamera

    /// Glides behind the player for a second, and then shows the controls.
    void Setposnow();
    void Disablenow();
    /// Eases back to the orbit for a moment.
    void Enableisreset();
    void Makeisresetfalse() { Isreset = false; }

    /// One step of the glide behind the player.
    void Resetcamera1();
    /// One step of the ease back to the orbit.
    void Resetcamera();
    /// One step of the orbit, from this frame's touches.
    void Rotatearound();
    /// Circles the target by the mouse's movement.
    void OrbitCamera();

    /// Takes off one surplus turn, then clamps.
    static float ClampAngle(float angle, float min, float max);
    /// How much wider than `design` the screen is; drags are scaled by it.
    static float aspect_multiplier(Vec2 design);

private:
    void on_create() override { Mee = this; }
    void on_enable() override;
    void on_start() override;
    void on_disable() override { Diff = 0; }
    void on_frame() override;
    void on_late_frame() override;

    /// Centres the heading limits on the player's heading, and gives that heading.
    float limit_heading();
    /// How far to the right of the player the camera sits; `side` -1 swaps the shoulders at cover points.
    float shoulder_offset(float side = 1) const;
    /// Gives the offset from the target that it eased towards.
    Vec3 ease_to_orbit(float rate);
    void glide_to(Vec3 goal, float rate);
    void watch_from(Ref<Object> spot, float rate, Vec3 look_offset = {});

    Ref<Player> _player;
    Vec3 Resetpos{};     ///< the offset of the last orbit step
    Vec2 drag_start_{};  ///< the movement in the drag's first frame
    float Multiplier = 1;
    bool Isclicked = false;
    bool Isreset = false;
    bool Initialsetpos = false;
};
