#pragma once

#include "platform/scene/behaviour.h"

/// A thrown bomb. Its object is the carrier that travels to the target; the model rises and falls above it to draw
/// the lob, and the blast follows a fixed time after the throw, wherever the bomb has got to.
class Enablebomb : public Behaviour {
public:
    static constexpr float lobHeight = 1;
    static constexpr float lobTime = 0.5f;

    Ref<Object> Explosion;  ///< hidden until the blast; may have a sound source
    Ref<Object> Bombobj;    ///< the model
    float Damage = 1000;
    Vec3 Initialpos{};  ///< where the carrier waits between throws
    Vec3 Bombpos{};     ///< where the model sat when the last throw ended

    void Enablenow();
    void Blastnow();
    void Disableit();

private:
    void on_enable() override;
    void on_late_frame() override;
    void on_trigger_enter(Collider& other) override;

    void show_explosion();
};
