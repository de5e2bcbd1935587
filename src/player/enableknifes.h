#pragma once

#include "platform/audio/sound.h"
#include "platform/scene/behaviour.h"

/// A thrown knife. It homes on the enemy whose icon was tapped, passes through everything else, and kills him.
/// The first knife of a mission may be followed by its own camera in slow motion.
class Enableknifes : public Behaviour {
public:
    static constexpr float Damage = 1000;
    static constexpr float speed = 30;

    Ref<Object> Bloodeffect;
    Ref<Object> Knifeobj;  ///< the spinning model
    Ref<Object> Cameraobj;
    bool Showforthis = false;  ///< this knife may show the camera
    Sound Knifesound, Knifehitsound;
    Vec3 Pos{};  ///< where the knife waits between throws
    Vec3 Positiontospot{};

    void Faster();
    void Killit();
    void Disableit();

private:
    void on_enable() override;
    void on_disable() override;
    void on_late_frame() override;
    void on_trigger_enter(Collider& other) override;

    /// The enemy of the tapped icon, if he is still there.
    Ref<Object> target() const;

    bool has_struck_ = false;
};

/// Where a knife aims at an enemy: his chest, whether he stands or crouches.
Vec3 knife_aim_point(const Object& enemy);
