#pragma once

#include <array>
#include <string>

#include "content/people/skeleton.h"
#include "platform/render/mesh.h"

enum class Outfit {
    player,
    rifleman,  ///< charcoal fatigues, red beret
    raider,    ///< orange shirt, bare arms, black mask
    heavy,     ///< broad steel-blue armour, helmet with a lit visor
    boss,      ///< long crimson coat, peaked cap
    hostage,   ///< white shirt, bare head
};

inline constexpr std::array all_outfits{Outfit::player, Outfit::rifleman, Outfit::raider,
                                        Outfit::heavy,  Outfit::boss,     Outfit::hostage};
inline constexpr std::array enemy_outfits{Outfit::rifleman, Outfit::raider, Outfit::heavy, Outfit::boss};

/// "Rifleman" and so on. A soldier's body bears this name, which is how a take-down finds his double.
std::string name_of(Outfit outfit);
/// One mesh for each bone, in that bone's space.
const PerBone<Mesh>& meshes_of(Outfit outfit);
