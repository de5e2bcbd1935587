#pragma once

// The tracers of enemy fire. They are all show: AIshoot alone decides what is hit.

#include <array>

#include "platform/audio/sound.h"
#include "platform/render/picture.h"
#include "platform/scene/behaviour.h"

class HostageAI2;
class MoveAI;

/// An enemy's muzzle: while it is active it throws a burst of tracers every 3 s.
class bulleteffect : public Behaviour {
public:
    static constexpr int pool_size = 5;

    List<Ref<Object>> Bulletobjs;
    List<Sound> Bulletbouncesouds;
    Ref<HostageAI2> Roothostageai;
    Ref<MoveAI> Rootmoveai;
    int i = 0;              ///< the slot used last
    float Divertvalue = 0;  ///< degrees by which the last tracer was fanned

    void Shootbulletfour();
    void Shootbulletsthree();
    /// Launches the next tracer, unless it is still in flight.
    void Shootnow();
    void Effect();
    void Playbouncesound();

private:
    void on_create() override;
    void on_enable() override;
    void on_disable() override;
    void on_remove() override;
    const MessageTable& messages() const override;

    void burst(float second_bounce);
};

/// On a child of a flying tracer: puts the tracer away when it touches something or has flown long enough.
class Disablebulletnow : public Behaviour {
public:
    void Makedisable();
    void Late();

private:
    void on_enable() override;
    void on_disable() override;
    void on_trigger_enter(Collider& other) override;
};

/// A beam tracer: stretched towards the player, and shown for a moment.
class Disablenewbullet : public Behaviour {
public:
    static constexpr float lifetime = 0.25f;

    Ref<Object> Ingamebullet;
    std::array<Picture, 4> Tex;
    float scalevalue = 0;  ///< how far off the player was
    Vec3 Pointhit{};

    void Makedisable();

private:
    void on_create() override;
    void on_enable() override;
    void on_disable() override;
};
