#pragma once

// Behaviours that decide how long their object stays.

#include "platform/scene/behaviour.h"

/// Flashes its object once each time it is enabled, then switches it off.
class Makealpha : public Behaviour {
public:
    void Makeitnow() { object().set_active(false); }

private:
    void on_enable() override;
};

/// Switches its object off a while after each enabling. Despite the name the object is kept.
class DestroyAfter : public Behaviour {
public:
    float destroyAfter = 0.15f;

    void Setfalse() { object().set_active(false); }

private:
    void on_enable() override { after(destroyAfter, &DestroyAfter::Setfalse); }
};

/// As DestroyAfter, with no delay unless the scene gives one.
class DisableScript : public Behaviour {
public:
    float DisableTime = 0;

private:
    void on_enable() override { after(DisableTime, &DisableScript::switch_off); }
    void switch_off() { object().set_active(false); }
};

/// Hands its children to its own parent, where they stand, and removes its object.
class DetachChildrenAndDestroy : public Behaviour {
    void on_start() override;
};

/// Makes its object survive scene loads.
class DontDestroy : public Behaviour {
    void on_create() override { object().keep_across_scenes(); }
};
