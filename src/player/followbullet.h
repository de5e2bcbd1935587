#pragma once

#include "platform/audio/sound.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

/// The camera that flies beside the bullet of a finishing shot. Its parent is the rig.
class Followbullet : public Behaviour {
public:
    static inline Ref<Followbullet> Mee;

    Ref<Object> Target;     ///< the bullet, which flies along its right axis
    Ref<Object> Bulletobj;  ///< its spinning model
    Ref<Object> Gun, Currentgun;
    List<Ref<Object>> Guns, Finalbullets;  ///< by weapon number
    float Speed = 1;
    Vec3 Bulletpos{};
    bool Nowfollow = false, Stopnow = false;
    float dist = 0;  ///< to the enemy ahead of the bullet
    Sound Bulletairsound, Bullethitsound, Finalreload;

    void Makenow();
    void Doublespeed() { Speed = 8; }
    void Finddistance();
    void Disablebulletnow();
    void Disableit() { Target->set_active(false); }
    void Finalsound() { play(Finalreload); }
    Routine Disablethiscamer(float sec);
    /// Switches the rig off and puts it back on the player, ready for another flight.
    void put_away();

private:
    void on_create() override;
    void on_enable() override;
    void on_physics_step() override;

    void line_up();
    void follow();
    void play(const Sound& sound);

    Vec3 camera_home_{}, bullet_home_{};
};

/// The bullet that the camera follows: what it does to those it meets, and the way back to play.
class Disablebullet : public Behaviour {
public:
    static inline Ref<Object> Collisionobj;  ///< where the last final target was struck

    Template Bloodpart;

    void Showfinal();
    void Makeenable();
    void Makeenable2();
    /// Sets what this flight must strike. With `aim` absent it just ends after `reach`.
    void aim_at(Ref<Object> aim, float reach);

private:
    void on_enable() override;
    void on_frame() override;
    void on_trigger_enter(Collider& other) override;

    void strike_enemy(Object& part);
    void strike_bomb(Object& bomb);
    void stop();
    void resume_play();

    Ref<Object> aim_;
    Vec3 start_{};
    float reach_ = 0;
    bool stopped_ = false;
};
