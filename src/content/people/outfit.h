#pragma once

#include <array>
#include <string>

enum class Outfit {
    player,
    rifleman,  ///< charcoal fatigues, red beret
    raider,    ///< orange shirt, bare arms, black mask
    heavy,     ///< broad steel-blue armour, helmet with a lit visor
    boss,      ///< long crimson coat, peaked cap
    hostage,   ///< white shirt, bare head
};

constexpr std::array all_outfits{Outfit::player, Outfit::rifleman, Outfit::raider,
                                 Outfit::heavy,  Outfit::boss,     Outfit::hostage};
constexpr std::array enemy_outfits{Outfit::rifleman, Outfit::raider, Outfit::heavy, Outfit::boss};

/// "Rifleman" and so on. A soldier's body bears this name, which is how a take-down finds his double.
std::string name_of(Outfit outfit);
