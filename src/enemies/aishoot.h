#pragma once

#include <optional>

#include "platform/physics/physics.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

class Player;

/// An enemy's fire: a ray at the player or the hostage every Timetoshoot seconds, for as long as its owner says so.
class AIshoot : public Behaviour {
public:
    float Timetoshoot = 0.25f;
    float Damage = 0;
    Ref<Object> Bulletefftct;  ///< the tracer group, which carries AIbulletdisable
    Ref<Object> Fireeffect;
    Ref<Object> Shootpostion;  ///< the ray leaves along its forward
    Template dirt_impact, concrete_impact, metal_impact, untagged_impact, wood_impact;

    Ref<Player> _player;
    Ref<Object> Playershootingobject;
    /// One of each impact, moved from hit to hit.
    Ref<Object> Dirtclone, Concreteclone, Metalclone, Untaggedclone, Woodclone;

    void Shootnow();
    void Shoothostagesnow();
    void Stopshooting();
    void Setpos() {}
    void Shootmessage();
    void Effect();
    void Disableit();
    void Hostagedied();
    void Disablebulletfunc();

private:
    void on_start() override;
    void on_remove() override;
    const MessageTable& messages() const override;

    /// Fires until a later order to fire, or to stop.
    Routine shoot(unsigned order);
    Routine shoothostages();
    void show_fire();
    std::optional<Hit> fire(LayerMask mask);
    Ref<Object> impact_for(const std::string& surface) const;

    unsigned fire_orders_ = 0;
};

/// The tracer group: active for as long as its enemy fires.
class AIbulletdisable : public Behaviour {
public:
    Ref<Object> Sitbullet;    ///< only if crouched fire looks different
    Ref<Object> Standbullet;  ///< has a child "GunBarrelEnd"

    /// Shows the variant for the soldier's stance.
    void Checkit();

private:
    void on_enable() override;
    void on_disable() override;
    void show(bool standing, bool crouched);
};
