#pragma once

// The people of a mission, ready to be hung on their behaviours. Each root is 1 above the ground and faces +z.
// A gun or item goes into a hand at no offset: its origin at the grip, its muzzle or blade towards +z.

#include "content/people/outfit.h"
#include "platform/fwd.h"
#include "platform/list.h"
#include "platform/scene/ref.h"

struct PlayerFigure {
    Ref<Animator> body;      ///< answers to "Animcount"
    Ref<Animator> gun_arms;  ///< has the state "Right_Idle"; hiding its object hides the gun
    Ref<Object> gun_group;   ///< below the gun arms, for the game to place and hide
    Ref<Object> gun_hand;    ///< below the gun group: holds the guns in use
    Ref<Object> item_hand;   ///< holds the knife and the bomb
    Ref<Object> back;        ///< holds the spare guns
};

/// Adds the body and the gun arms as children of the rig. However the game shifts and turns those two and the gun
/// group, he stands on the ground under the rig, faces its way, and keeps the gun in his hand.
PlayerFigure add_player_figure(Object& rig);

struct SoldierFigure {
    Ref<Animator> body;  ///< on a child of the root tagged "AIcharacter", with a collider and a kinematic Body
    Ref<Object> head;    ///< tagged "Enemyhead". Its right axis is the way he looks.
    Ref<Object> gun_hand;
    List<Ref<Object>> ragdoll;  ///< tagged "Enemy", each with a collider and a kinematic Body
};

/// His feet stay on the ground whatever height the game gives the body: the poses do the crouching.
SoldierFigure add_soldier_figure(Object& root, Outfit outfit);

/// A kneeling, bound civilian. The animator is on `root` itself and has the state "Hostage_Death".
/// His hit zones are tagged "Hostage"; his chest is 0.1 below the root.
Animator& add_hostage_figure(Object& root);
