#pragma once

#include "platform/scene/behaviour.h"

class DisableplayerAI;

/// The values of the player's animator parameter "Animcount".
enum class PlayerPose {
    left_cover = 0,
    reload = 1,
    run = 2,
    long_skid = 4,
    short_skid = 5,
    right_cover = 10,
    rise = 11,
    duck = 12,
    left_swap = 13,
    hold_item = 14,
    throw_bomb = 15,
    put_gun_away = 16,
    plant_bomb = 20,
    death = 21,
    right_swap = 22,
    spotted = 25,
    throw_knife = 26,
};

/// The player character: his stance at a cover, the aiming view, what is in his hands, and his health.
class Player : public Behaviour {
public:
    static inline Ref<Player> Mee;
    static inline float Availableinitialhealth = 100;
    static inline float Availablearmorhealth = 0;

    // The rig

    Ref<Animator> Playeranim;
    Ref<Animator> Weaponanim;  ///< the gun arms, shown and hidden with the gun
    Ref<Object> Fpssetup;      ///< active exactly while the aiming view is open
    Ref<Object> Maincam;
    Ref<Object> Cameraweapon;
    Ref<Object> Followbulletsetup;
    Ref<Object> Meleesetup;    ///< has the children "Set0" to "Set6"
    Ref<Object> Tagetshootai;  ///< what enemies aim at
    Ref<Object> Knifeobj, Bombobj, Totalguns;
    Ref<Object> Playersoundsobj;
    List<Ref<Object>> Campos;  ///< where the camera may ride during a run
    Ref<Object> Bombcampos, Bombcamclose, Deadcampos, Spotcampos;
    Ref<Object> Spotenemy;

    // What he is doing

    bool Isrunning = false;
    bool Ismeleeattack = false;  ///< a take-down is offered or under way
    bool Isbombplanting = false;
    bool Iscamclose = false;
    bool Isplayerdead = false;
    bool Isbombplace = false;
    bool Istimeout = false;  ///< he has been spotted, or time has run out
    bool Isthrow = false;
    int Randomcamval = 0;                    ///< this run's entry of Campos
    std::string Movestring = "CanmoveLeft";  ///< the tag of his cover

    float Health = 100;
    float Initialhealth = 100;
    float Armorhealth = 10;
    float temp = 1;       ///< the health bar's fill
    float Armortemp = 1;  ///< the armor bar's fill

    // Stance and running: player.cpp

    void Idle();
    void Run();
    void Skidnow() { set_pose(PlayerPose::long_skid); }
    void Skidtosmalldistance() { set_pose(PlayerPose::short_skid); }
    void Setgun();
    /// Tells the enemies that he has moved.
    void Changepos();
    void Checkcanmoves(bool Enablestatus);
    void Scalein();
    void Scaleout();
    void Changepositionofanim(float Value);
    void Changerotaionofanim(float Value);
    void Changeplayerrotation();

    // The aiming view: player_aiming.cpp

    /// Rises from cover, or ducks back.
    void Dockmove();
    void Enablefps();
    void Nowenablefps();
    void Disablefps();
    void Nowdisablefps();
    void Isdockfalse();
    void Reload();
    void Reloadfalse();
    Routine Swapweapon();
    void Enablefollowbullet();
    /// When a camera flight hands play back: the view he left, the aiming view (scope and all) if he was in it, else
    /// the cover view.
    void resume_view();

    // Knives and bombs: player_items.cpp

    /// After `timeval` seconds shows the gun (true) or hides it.
    void Hideweapon(bool status, float timeval);
    void Hideit();
    void Bombanim() { take_in_hand(Bombobj, Knifeobj); }
    void Knifeanim() { take_in_hand(Knifeobj, Bombobj); }
    void Setanimcount() { set_pose(PlayerPose::hold_item); }
    void Bombthrowanim() { throw_item(PlayerPose::throw_bomb); }
    void Knifethrowanim() { throw_item(PlayerPose::throw_knife); }
    /// These show or hide the target icons over the enemies nearby.
    void Checkbombs(bool Enablestatus);
    void Checkknifes(bool Enablestatus);
    void Bombplant();
    void Bombplanted();

    // Health and failure: player_health.cpp

    void Checkhealth(float Damage);
    void Lowhealth();
    void Hidelowhealth();
    void Dieanim();
    void Makefastertime();
    void Playerspotted();
    void Showlevelfail();

    // The take-down: player_melee.cpp

    /// Offers a take-down of the first unaware enemy within reach.
    void Checkenemies();
    Routine Enablemelee();
    Routine Disablemelee();

    const MessageTable& messages() const override;

private:
    void on_create() override { Mee = this; }
    void on_start() override;
    void on_frame() override;

    PlayerPose pose() const;
    void set_pose(PlayerPose pose);
    bool at_left_cover() const { return Movestring == "CanmoveLeft"; }
    bool is_aiming() const { return Fpssetup->active(); }
    void set_stance(float radius, float height, float centre, float aim_height);
    /// The roots of the colliders nearby that have a tag, once for each collider.
    List<Ref<Object>> roots_near(float radius, std::string_view tag) const;
    void show_weapon_cameras(bool shown);
    void show_gun(bool shown);
    void take_in_hand(Ref<Object> item, Ref<Object> other);
    void throw_item(PlayerPose throwing);
    void show_target_icons(Ref<Object> DisableplayerAI::*icon, bool shown);
    void start_health();
    void collapse(PlayerPose final_pose);
    void withdraw_melee_offer();

    Quat Initalrot = no_rotation;
    Vec3 Initialpos{};  ///< of the gun group
    bool Enablevalue = false;
};
