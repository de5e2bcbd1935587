/*
 * Holds the settings and the running state of an assault gun with up to two firing modes. The
 * caller's Gunfire and Zoom are the way in: the first acts by currentMode, the second only records
 * a wish that a later frame carries out. The flags among the fields are shared by the private
 * routines, which can be under way at the same time.
 */
#pragma once

#include <string>

#include "player/rifle.h"

/// An assault gun.
class Weaponscript : public Rifle {
public:
    // As a second mode, none switches the X key off; as the current mode it fires nothing.
    enum class fireMode { none, semi, automatic, burst, launcher };
    enum class Ammo { Magazines, Bullets };

    /// The equipped assault gun's damage, magazine size, aiming field of view and silencer (0 or 1).
    static inline float Powervalue = 0, Magazinesvalue = 0, Scopevalue = 0, Silencevalue = 0;

    fireMode firstMode = fireMode::none, secondMode = fireMode::none, currentMode = fireMode::none;
    float fireRateFirstMode = 0.1f, fireRateSecondMode = 0.1f;
    bool canSwicthMode = true;
    Sound switchModeSound;

    Ammo ammoMode = Ammo::Magazines;  ///< with Bullets, `magazines` counts loose bullets once the gun has started
    float reloadTime = 3;
    float reloadAnimSpeed = 1.2f;

    int shotsPerBurst = 3;
    float burstTime = 0.07f;
    bool bursting = false;

    Template projectileTemplate;
    float projectileSpeed = 30;
    float projectiles = 20;
    Ref<Object> launchPosition, fireLauncherAnimGO, rocket;
    bool canReloadLauncher = false;
    // True while the launcher reloads; launch refuses until it clears.
    bool launcjerReload = false;
    Sound soundReloadLauncher;
    // Counted after a fixed lead of half a second.
    float launcherReloadTime = 2;
    std::string reloadlauncher = "reloadlauncher";

    // The zoom asked for; `aiming` follows it once no reload is running.
    bool Iszoom = false;
    Ref<Object> Gunobj, Handsobj;
    float fireeffectrate = 0.25f;
    Picture crosshairSecondMode;
    Rect position;  ///< of the launcher's crosshair

    Weaponscript();
    void Gunfire() override;
    void Zoom() override { Iszoom = !Iszoom; }
    Routine fireOneBullet();

private:
    void on_enable() override;
    void on_start() override;
    void on_frame() override;
    void on_overlay() override;

    Routine fire_burst();
    void launch();
    Routine reload_launcher();
    Routine hide_rocket();
    void show_rocket(bool shown);
    Routine reload();
    Routine switch_mode(bool to_first);
    void follow_zoom();
};
