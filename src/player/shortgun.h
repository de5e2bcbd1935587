#pragma once

#include "player/gun.h"

/// A shotgun. All pellets of a volley leave along one ray and cost one bullet.
class Shortgun : public Gun {
public:
    int pelletsPerShot = 10;
    long m_LastFrameShot = -10;
    bool Iszoom = false;
    Picture crosshair;
    Rect Pos;

    Shortgun() { range = 250; }
    void Gunfire() override;
    void Zoom() override { Iszoom = !Iszoom; }
    void FireOneShot();

private:
    void on_enable() override { Iszoom = false; }
    void on_frame() override;
    void on_late_frame() override;
    void on_overlay() override;

    void reload() { run(slow_reload("ShotgunReload", 0.8f, 2)); }
};
