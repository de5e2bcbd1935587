#pragma once

#include "player/rifle.h"

/// A sniper rifle.
class Sniper : public Rifle {
public:
    enum class FireMode { semi, automatic };

    /// The equipped rifle's damage, magazine size, scope field of view and silencer (0 or 1).
    static inline float Powervalue = 0, Magazinesvalue = 0, Scopevalue = 0, Silencevalue = 0;

    FireMode Mode = FireMode::semi;  ///< only semi fires
    bool inScope = false;
    Picture scopeTexture;
    Sound Reloadsound;  ///< the bolt, after each shot

    Sniper() { inaccuracyIncreaseOverTime = 0.01f; }
    void Gunfire() override;
    void Zoom() override;
    void fireOneBullet();

private:
    void on_enable() override;
    void on_start() override;
    void on_frame() override;
    void on_late_frame() override;
    void on_overlay() override;

    void reload_if_empty();
    void work_bolt();
};
