#pragma once

#include <array>
#include <string>

#include "platform/scene/behaviour.h"

class Agent;

/// A plain enemy that walks between its post and a random waypoint, and once any of its kind is hit keeps on picking
/// something to do every few seconds: fire at the player, run somewhere, stand up and fire, or nothing.
class Moveaiplayers : public Behaviour {
public:
    static inline bool Isattack = false;  ///< the alert, shared by every patroller
    static inline int ChangeNumber = 0;   ///< 0 sends the next patrol leg out to a waypoint, 1 home; shared too

    // From the scene

    float Health = 0;
    float speed = 15;  ///< of a run; patrolling and firing go at a quarter of it
    Ref<Object> Gunobject;

    // What it is doing

    std::string State = "Walk";  ///< "Walk", "Run", "Fire", "Hide", "Unhide" or "Find"
    const std::array<std::string, 5> Totalstates{"Walk", "Fire", "Hide", "Unhide", "Die"};
    int Restrictcount = 0;  ///< 1 once the attack routine has begun

    // Found at the start

    Ref<Object> Waypointcontainer;
    int Totalcount = 0;
    List<Ref<Object>> Totalpoints;
    int count = 0;
    Ref<Object> Waypoint1;                ///< its home point, near where it was placed
    std::array<Ref<Object>, 2> waypoint;  ///< home, and the far point of the current leg
    Ref<Object> Playertarget;
    Ref<Agent> Meshobject;
    float Xvaries = 0, Zvaries = 0;

    void Dopatrol();
    void Changedestination(int Number);
    void Actions(const std::string& Stringstate);
    void Firenow();
    void Hide();
    void Unhide();
    void Walk() { State = "Walk"; }
    void Run() { State = "Run"; }
    void Findtarget();
    void Checkhealth(float Damage);
    void Headshot();
    void Dieanim();
    void Shootanim() {}
    void Die();

    bool is_dead() const { return dead_; }

private:
    void on_start() override;
    void on_frame() override;
    void on_remove() override;
    const MessageTable& messages() const override;

    Routine Startattck();
    Ref<Object> random_point() const;
    void face_player();

    bool dead_ = false;
};
