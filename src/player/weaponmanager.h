#pragma once

// The behaviours that follow the number of the gun in use: 1 to 6 assault guns, 7 to 12 sniper rifles.

#include "platform/scene/behaviour.h"

/// Shows the first-person gun in use, and tells the HUD whether it is silenced.
class Weaponmanager : public Behaviour {
public:
    static inline Ref<Weaponmanager> Mee;
    static inline int Changedweaponnumber = 1;
    static inline int Assaultsilent = 0, Snipersilent = 0;

    List<Ref<Object>> Weapons;   ///< by weapon number; entry 0 is never touched
    Ref<ClipPlayer> Animobject;  ///< plays "Draw"

    void Changeweapon(int Number);
    void Checksilencervalue();

private:
    void on_create() override { Mee = this; }
    void on_enable() override;
    void on_start() override;
};

/// The guns on the player's body, by weapon number.
class Changeweapon : public Behaviour {
public:
    static inline Ref<Changeweapon> Mee;

    List<Ref<Object>> Holdingweapons;  ///< shows the gun that is not in use
    List<Ref<Object>> Spareweapons;    ///< shows the gun in use

    Routine Changeweaponnow(int Number, int Number2, float timetochange);

private:
    void on_create() override { Mee = this; }
};

/// Shows the scope overlay of the gun in use.
class Checkscopes : public Behaviour {
public:
    List<Ref<Object>> Scopes;

private:
    void on_enable() override;
};

/// Sways its camera while that is zoomed in: the narrower the view, the slower.
class Accuracy : public Behaviour {
public:
    float View = 0;

    void Checkaccuracyanim();

private:
    void on_enable() override;
};

/// Switches on the entry at `index` and all others off. Absent entries are passed by.
void show_only(const List<Ref<Object>>& objects, int index);
