#pragma once

#include <string>

#include "flow/level_rules.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

/// A marker in a layout that creates one actor, an enemy or the player's rig, and hands it its settings.
class Instantiateplayers : public Behaviour, public PlacedEnemyRules {
public:
    Template Templatetobeinstantiate;  ///< with none, the scene sets Created

    // For an enemy
    Ref<Object> Movepoint;
    bool Stayhere = false;
    bool Alwayfire = false;
    bool Reachtarget = false;
    bool Isonhelicopter = false;
    bool Stayandshoot = false;
    Ref<Object> Startrunpoint;

    // For the player's rig
    Ref<Object> Camtobeassigned;
    float Playerrotation = 0;

    Ref<Object> Created;
    Ref<Object> Playerobj;

private:
    void on_create() override;
    void set_up_enemy();
    void set_up_player();
    void pass_on_mission_roles();
};
