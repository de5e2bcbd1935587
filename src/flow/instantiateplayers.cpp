/*
 * Spawns an actor at the marker's place and copies the marker's settings onto it. Created links
 * the steps: once it is filled, the enemy, player and mission-role steps each look for their own
 * parts on it and do nothing when those are absent, so one marker class serves different
 * templates.
 */
#include "flow/instantiateplayers.h"

#include "enemies/disableplayerai.h"
#include "enemies/helienemy.h"
#include "enemies/hostageai2.h"
#include "enemies/moveai.h"
#include "flow/level_record.h"
#include "platform/render/drawable.h"
#include "platform/scene/scenes.h"
#include "player/player.h"

void Instantiateplayers::on_create() {
    if (auto marker = object().get<Drawable>()) marker->set_enabled(false);
    if (Templatetobeinstantiate)
        Created = scenes::spawn(Templatetobeinstantiate, object().position(), object().rotation());
    // From here on Created is used without a check, so a marker with no template needs it set
    // beforehand.
    set_up_enemy();
    set_up_player();
    pass_on_mission_roles();
}

void Instantiateplayers::set_up_enemy() {
    const Ref<MoveAI> enemy = Created->get<MoveAI>();
    if (!enemy) return;
    // Has to come before the assignments below, because it can replace both AIname and
    // Healthtobeassigned.
    if (LevelRecord::applies()) Getdata();
    if (!AIname.empty()) {
        Created->name = AIname;
        Created->get<DisableplayerAI>()->Assignitsname();
    } else if (!object().name.empty()) {
        // An unnamed enemy takes over the last character of the marker's name: a marker ending in
        // "3" adds "3".
        Created->name += object().name.back();
    }
    // An empty Movepoint leaves the template's own one in place.
    if (Movepoint) enemy->Movepoint = Movepoint;
    enemy->Health = Healthtobeassigned;
    enemy->Stayhere = Stayhere;
    enemy->Alwaysfire = Alwayfire;
    enemy->Reachtarget = Reachtarget;
    enemy->Isonhelicopter = Isonhelicopter;
    enemy->Stayandshoot = Stayandshoot;
    enemy->Startrunpoint = Startrunpoint;
}

void Instantiateplayers::set_up_player() {
    const Ref<Object> character = Created->child("Player_backup");
    if (!character) return;
    Playerobj = character;
    character->get<Player>()->Maincam = Camtobeassigned;
    Vec3 angles = character->local_angles();
    // Only the turn about y is replaced; the character keeps its other two angles.
    angles.y = Playerrotation;
    character->set_local_angles(angles);
}

void Instantiateplayers::pass_on_mission_roles() {
    if (auto seat = object().get<Helienemy>()) {
        // The marker's Helienemy just carries the values, so the actor gets a component of its own
        // to act on them.
        auto& passenger = Created->add<Helienemy>();
        passenger.Enemypos = seat->Enemypos;
        passenger.Helicopterobject = seat->Helicopterobject;
    }
    const auto orders = object().get<HostageAI2>();
    const auto executioner = Created->get<HostageAI2>();
    if (orders && executioner) {
        executioner->Hostage = orders->Hostage;
        executioner->Hostagepos = orders->Hostagepos;
        executioner->Timetoshoothostage = orders->Timetoshoothostage;
    }
}
