#pragma once

#include <string>
#include <vector>

#include "platform/audio/sound.h"
#include "platform/scene/behaviour.h"

class Player;
class Showlevels;
struct Touch;

/// The HUD of a mission, and the hub through which player, guns, mover and enemies learn what the player is doing.
class UIcontrol : public Behaviour {
public:
    static inline Ref<UIcontrol> Mee;
    static inline Ref<Object> Targetobjecttotrace;  ///< the knife target icon last tapped
    static inline bool Issilentfire = false;        ///< the gun in hand is silenced
    static inline float Extrabonus = 0;             ///< the mission's bonus points

    // The scene's objects

    Ref<Camera> Cam;
    Ref<Object> UIcontrolsgrp;  ///< every control; moved behind the camera to hide the HUD
    Ref<Object> Crosshairimage;
    Ref<Object> Control;       ///< the controls of the cover view alone
    Ref<Object> Meleesetup;    ///< the melee prompt
    Ref<Object> Rotateparent;  ///< the needle of its dial
    Ref<Object> Alphascreen;   ///< activating it covers a cut between cameras
    Ref<Object> Playerhealth, Armorhealth;
    Ref<Object> Bloodimage, Bloodlevellow;  ///< each carries a Sprite
    Ref<Object> Checkbomb, Checkknife;
    Ref<Object> Pausesetup;
    Ref<Object> Medikitset;
    Ref<Object> Firebtn, Zoombtn, Dockbtn, Swapbtn;
    Ref<Object> Headshottextobj, Headshotimage;
    Ref<Object> Bgsoundobj;
    Ref<Object> Helipadobj;   ///< the helicopter's ambience
    Ref<Object> Initialtext;  ///< the mission text, with the children "Text" and "Okbtn"
    Ref<Object> Quitset, Quitbg, Quitpopupbg, Quityes, Quitno;

    Ref<Text> Noofbullets;
    Ref<Text> Levelcompletetext;
    Ref<Text> Totalenemies, Noofenemieskilled;
    Ref<Text> Timertext;
    Ref<Text> Availableknifes, Availablebombs, Availablemedikit;

    Sound Initialreload, Playerdownsound, Zoomsound, Swapsound;
    Sound Playareanormalsound, Playareafasttracksound;
    Sound Heliinside, Helioutside;
    Sound Completesound;
    List<Sound> Playareabgs;  ///< music by theme number

    Ref<Showlevels> Showlevelref;
    Ref<Player> _player;

    // The loadout and the last blows

    int Primaryweapon = 0;    ///< the sniper rifle
    int Secondaryweapon = 0;  ///< the assault gun
    int Meleetypeattack = 0;  ///< the melee item of the next take-down; 0 after a miss
    int InitialMeleetypeattack = 0;
    std::string Meleeenemyname;
    std::string Finalhit = "Enemy";   ///< what the last shot struck: "Enemy" or "Barell"
    std::string Enemyname = "Enemy";  ///< the root of the enemy it struck

    // What the player is doing

    bool Meleefail = false;
    bool Iszoomclicked = false;
    bool Isreloading = false;  ///< blocks every touch
    bool Isgunfire = false;    ///< the fire control was the last one used
    bool Isdocking = false;    ///< between cover and the aiming view; blocks the buttons
    bool Isswaping = false;    ///< a swap or a zoom switch is under way
    bool Iscontrol = false;    ///< running to cover, or the finishing animation is due
    bool Isclicked = false;    ///< the last touch was on the HUD, or came down on it
    bool Isbombs = false, Isknifes = false;
    bool Isfps = false;  ///< the gun is up and may fire
    bool Isfirstknifethrown = false;
    bool Ischecked = false;  ///< the bomb and knife buttons are locked
    bool Isquitshowing = false;
    Vec3 Targetposition{};  ///< where the next bomb is thrown
    int Totalknifes = 0, Totalbombs = 0, Totalmedikits = 0;

    // Start and layout: uicontrol.cpp

    void Setpos();
    void Setpositions();
    void Disablecontrols();
    /// Leaves the crosshair hidden.
    void Enablecontrols();
    /// Reads the stored stock and shows it.
    void Checkvalues();
    /// Brings the crosshair back if the scope is on.
    void restore_crosshair();
    /// Shows the target icons again for the knife or bomb in the player's hand.
    void restore_target_icons();
    /// Drops the melee offer and lets the player look for a new one.
    void renew_melee_offer();

    // Touches: uicontrol_touch.cpp and uicontrol_items.cpp

    void Clickcontrol(const std::string& Objname, Object& Hitobject);
    /// The buttons of the quit question.
    void Clickcontroller(const std::string& Objectname, Object& Obj1);
    void Continuousfire(const std::string& Objname);
    Routine Zoomnow(float sec);
    Routine MakeIsfps();
    void Meleenow();
    void Enablemelee();
    void Ischeckedfunc() { Ischecked = false; }

    // The end of a mission: uicontrol_end.cpp

    void Checkkilledenemies();
    /// Changes nothing once a loss has been reported.
    void Showlevelcompleted();
    void Showlevelfail();
    void Completetext();
    void Goto();
    void Makeidle();
    void Quitup();
    void Quitdown();

    // Banner and pulse: uicontrol_effects.cpp

    void Showheadshottext();
    void Scalemedikitmax();
    void Stopmedikitanim();
    /// A viewport point whose z runs from -1 at the near clip plane to 1 at the far one.
    static Vec3 WorldToNormalizedViewportPoint(const Camera& camera, Vec3 point);
    static Vec3 NormalizedViewportToWorldPoint(const Camera& camera, Vec3 point);
    /// The HUD's world point that covers a point in the player's view.
    Vec3 over_world_point(Vec3 point) const;

    // Sounds: uicontrol_sounds.cpp

    void Initialreloadsound();
    void Normalsound();
    void Fastracksound();
    void Showfinalsound();
    void Mutesound();
    void Resumesound();
    void Helipadinside();
    void Helipadoutside();
    void Heliout();
    /// Plays a clip on the HUD's own source, unless the game is muted.
    void play_sound(const Sound& sound);

private:
    void on_create() override;
    void on_start() override;
    void on_frame() override;
    void on_late_frame() override;

    void take_up_primary();
    void read_test_keys();
    void go_back();
    void dispatch(const Touch& touch);
    Ref<Object> touched_object(const Touch& touch);
    void send_to_gun(const Message& message);
    void zoom();
    void dock();
    void swap();
    void pause();
    void close_pause_panel();
    /// Hides the controls under a panel, and gives them back when it closes only if they were up when it opened:
    /// closed during the intro flight or a cutaway, it must not let the player act before the camera is ready.
    void hide_controls_for_panel();
    void restore_controls_after_panel();
    void leave_tutorial();
    void go_home();

    void toggle_bombs();
    void toggle_knives();
    bool lock_item_buttons();
    void put_item_away();
    void deselect_bombs();
    void deselect_knives();
    void throw_bomb(Object& icon);
    void throw_knife(Object& icon);
    void use_medikit();
    void keep_melee_prompt();

    void report(const char* outcome);
    void put_away_quit_question();

    bool lost_ = false;
    bool controls_under_panel_ = false;  ///< the controls were up when the open panel came
    /// Fingers that came down on the HUD. The button under one may close and leave the world showing behind it,
    /// yet the finger is still on the HUD until it is lifted, and its lift must not send the player running.
    std::vector<int> fingers_on_hud_;
};
