#pragma once

#include <string>

#include "platform/audio/sound.h"
#include "platform/scene/behaviour.h"

class DisableplayerAI;
class Player;
class UIcontrol;

/// An enemy soldier: he patrols, spots the player, fights from cover once the alert is on, and dies.
class MoveAI : public Behaviour {
public:
    static inline Ref<MoveAI> Mee;               ///< the one that started last
    static inline bool Isattacking = false;      ///< the alert: every enemy fights
    static inline bool Isenemyseen = false;      ///< some enemy is identifying the player
    static inline bool Iskilledbyknife = false;  ///< the last kill was a knife's
    static inline bool Islevelcomplete = false;  ///< the bullet camera's finale is under way

    /// The body model's height under the root.
    static constexpr float standing_height = -0.88f;
    static constexpr float crouched_height = -1.4f;

    // From the template

    float Speed = 8;  ///< of a run; a patrol walks at a quarter of it
    Ref<Object> Gunobject;
    Ref<Object> Headobj;
    Ref<Object> Headmanualobj;  ///< follows the head, and looks along its own right axis
    Ref<Animator> Playeranim;
    Ref<Animator> Gunanim;  ///< only if the gun has moving parts
    List<Ref<Object>> Ragdollobjects;
    Sound Shootsound;
    List<Sound> Alertsound;

    // From the spawner

    float Health = 10;
    Ref<Object> Movepoint;        ///< his post: the far end of his patrol, or where he runs on the alert
    bool Stayhere = false;        ///< stands idle instead of patrolling
    bool Alwaysfire = false;      ///< never hides, and moves between the points named "Nearpoint"
    bool Reachtarget = false;     ///< runs to his post on the alert, and never fires
    bool Isonhelicopter = false;  ///< never moves, and fires in spells
    bool Stayandshoot = false;    ///< holds his post
    /// A runner's cue: he holds behind his cover, alert or not, until the player reaches this cover point or hits him.
    Ref<Object> Startrunpoint;

    // Found at the start

    Ref<Agent> Meshobj;  ///< absent once he has died
    Ref<Object> Waypointcontainer;
    Ref<Object> Playertarget;
    Ref<Player> _player;
    Ref<UIcontrol> _UIcontrol;
    Ref<DisableplayerAI> _DisableplayerAI;

    // What he is doing

    std::string Playerstate = "Stay";  ///< "Stay", "Walk", "Hide", "Unhide" or empty
    std::string Shootingstatus;        ///< "Stand", "Sit", or empty while he does not fire
    Vec3 Initialpos{};                 ///< where he is bound
    Ref<Object> Newmovepoint;          ///< the point picked last
    std::string Oldname = "Cube";      ///< what that point was called before he reserved it
    std::string Ischangeplace;         ///< "Changeplace" while he moves between firing places
    int Walkcount = 0;                 ///< 0 if the next leg of the patrol goes to his post
    int Unhidecount = 0;               ///< 1 if he last stood up in place, 2 if to move
    int Randomidlenumber = 1;
    int Randomwalknumber = 1;
    bool Isseen = false;            ///< he has spotted the player
    bool Isenabled = false;         ///< he has made his one reaction to the alert
    bool Islooknow = false;         ///< he stands and turns to the player
    bool Changepostionnow = false;  ///< the player has moved to another cover
    bool Isreached = false;
    bool Isstandpositionreached = false;
    bool Hostagenow = false;  ///< he has turned on the hostage, and is a soldier no more
    bool Stopnow = false;     ///< dead, or frozen by the finale

    float Initialhealth = 0;
    float temp = 1;  ///< how full his health bar is
    bool Ishurt = false;
    bool Isfinishedlevel = false;  ///< his death met the quota or cleared the last named target
    bool Isclearedalltargets = false;
    int Targetenemycount = 0;

    // Patrol, sight and the alert: moveai.cpp

    void Idle();
    void Walk();
    /// He identifies the player, unless the alert is on already.
    void Enemystatuscheck();
    void Playeridentified() { Isattacking = true; }
    void Changepos();

    // The fight: moveai_cover.cpp

    /// Picks the next point near his own height. With none he keeps the last one, or else stays where he is.
    void Changepoint();
    void Hide();
    void Unhide();
    void Changeplace();
    void Standfire();
    void Sitfire();
    void Stopshootcall();
    void Looktarget();
    void Makewalk();
    void Shootanim();
    void Emptystate();
    void Emptystate1();
    void Helicopterenemy();
    /// An ordinary soldier reserves a point and holds it.
    void Checkfornewmovepoint();
    /// A post holder becomes an ordinary soldier.
    void Disablestayshoot();
    /// Hands him over to the hostage logic.
    void Stopall();
    void set_body_height(float height);

    // Damage and death: moveai_death.cpp

    void Checkhealth(float damage);
    void Headshot();
    void Healbarscaling(float damage);
    void Checkhitanim();
    void Makesit();
    void Makestand();
    void Die();
    void Checkfinaleffect();
    /// He falls. After the finale's shot this waits for the followed bullet.
    void Dieanim();
    void Disableragdoll();
    void Enableragdollcolliders();
    void Enableragdollrigids();

private:
    void on_start() override;
    void on_late_frame() override;
    const MessageTable& messages() const override;

    void show_idle(float fade);
    void show_walk();
    void patrol_step();
    void react_to_alert();
    bool is_due_to_react() const;
    void move_head_marker();
    void look_for_player();

    Vec3 post() const;
    bool is_free_to_move() const;
    void go_to(Vec3 point);
    void set_pace(float speed);
    float pace() const;
    void ease_body_height(float height, float rate);
    void open_fire(const char* stance);
    void cancel_fire();
    void cancel_cycle();
    void cover_step();
    void unhidden_step();
    /// How far along the course the player stands past `z`; below zero short of it, and far below with no player.
    float player_ahead_of(float z) const;
    bool player_has_passed() const;
    bool player_has_come_to(const Object& point) const;

    void freeze();
    void set_ragdoll_kinematic(bool kinematic);
    void loosen_head();
    void drop_gun();
    void retire();
    void retire_gun();
};
