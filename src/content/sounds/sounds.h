#pragma once

#include "platform/audio/sound.h"

/// Every sound of the game. All are synthesised; each has a row in one of the recipe tables beside this file.
enum class Cue {
    // Guns
    assault_shot,
    heavy_assault_shot,
    sniper_shot,
    heavy_sniper_shot,
    shotgun_shot,
    silenced_shot,
    enemy_shot,
    bolt,
    reload,
    empty_gun,
    draw_gun,
    scope,
    ricochet,
    whizz,
    bullet_flight,
    // Hits and blasts
    hit_body,
    hit_metal,
    hit_stone,
    hit_wood,
    punch,
    stab,
    swish,
    explosion,
    collapse,
    // People
    footsteps_loop,
    slide,
    duck,
    breath,
    shout,
    grunt,
    death_cry,
    body_fall,
    // Machines and places
    rotor_loop,
    cabin_rotor_loop,
    engine_loop,
    wind_loop,
    beep,
    bomb_plant,
    typing,
    alarm,
    // Interface
    click,
    back,
    select,
    purchase,
    refuse,
    whoosh,
    stamp,
    tick,
    heal,
    headshot,
    victory,
    defeat,
    // Music, all of it loops but the intro
    menu_intro,
    menu_music,
    map_music,
    calm_music,
    combat_music,
    shipyard_music,
    desert_music,
    snow_music,
    city_music,
    jungle_music,

    count,
};

Sound sound(Cue cue);
