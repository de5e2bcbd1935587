#pragma once

#include "platform/scene/behaviour.h"

class HostageAI2;
class MoveAI;

/// The gun seen in an enemy's hands while he fires: it follows his stance and points at the player.
class PlayerShooting : public Behaviour {
public:
    /// How the carried gun is turned against its parent once he has turned on the hostage.
    static inline const Vec3 lowered_gun_angles{345, 270, 286};

    Ref<Object> Gunsit, Gunstand;
    Ref<Object> Defaultgun;              ///< carried while he does not fire
    Ref<Object> Sitgunpos, Standgunpos;  ///< the muzzles of Gunsit and Gunstand

    Ref<Emitter> gunParticles;
    Ref<Line> gunLine;
    Ref<Light> gunLight;
    Ref<Object> Shootingpar;  ///< its parent, which it moves to the muzzle
    Ref<MoveAI> Rootmoveai;
    Ref<HostageAI2> Roothostageai;
    bool Stopbullets = false;  ///< he has turned on the hostage, so the gun is aimed no more

    void Gunpos();
    void Bulleteffect();
    void DisableEffects();
    void Shoot();

private:
    void on_create() override;
    void on_enable() override;
    void on_disable() override;
    const MessageTable& messages() const override;

    void show_only(Ref<Object> gun);
    void take_stance();
    void aim();
    void lower();
};
