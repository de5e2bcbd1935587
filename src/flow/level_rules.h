#pragma once

#include <string>

#include "platform/list.h"

/// What a level's record tells the mission controller. A tutorial's scene sets these itself.
struct LevelRules {
    int Timeseconds = 300;
    int AIplayerhealth = 10;  ///< of wave enemies
    int AIBosshealth = 10;
    int Noofenemiestokill = 0;
    int Totalenemies = 0;           ///< how many more enemies waves and bosses may add
    int Spawninterval = 0;          ///< kills from wave to wave; 0 or less is never
    int Bossspawninterval = 0;      ///< kills from boss to boss; 0 or less is never
    int Bossbaseonkillcount = 100;  ///< the kill that brings the helicopter
    bool Issnipermode = false;
    bool Issilenmission = false;
    bool Isspotanimtoshow = true;  ///< the end of the countdown fails the mission
    List<std::string> Enemytarget_Name;
    std::string Leveltext1 = " ";  ///< the intro text; a single blank is none
    std::string Leveltext2 = " ";  ///< shown when the helicopter comes

    /// Reads the record of the selected level.
    void Getdata();
};

/// What a level's record tells the spawner of a placed enemy.
struct PlacedEnemyRules {
    /// An enemy with a name is a target: it takes the record's first target name, and a boss's health.
    std::string AIname;
    float Healthtobeassigned = 40;

    /// Reads the record of the selected level.
    void Getdata();
};
