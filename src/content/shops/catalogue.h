#pragma once

#include <array>

/// What the shops of the upgrade page sell: names, pictures, prices and the lines that say what each item does.
namespace catalogue {

struct Ware {
    const char* name;
    const char* art;  ///< the picture in the art folder; the melee weapons are photographed from their models
    float price;
    std::array<const char*, 3> details;
};

/// The prices of the buy popups' packs of one, two and three.
extern const std::array<float, 3> knife_packs, bomb_packs, medikit_packs;

/// Armor n gives 10 x n armor points for one mission.
extern const std::array<Ware, 6> armors;
/// Pack n hands over what the pack shop's grants say; its lines say the same.
extern const std::array<Ware, 6> packs;
/// Item n is melee id n + 2, which earns (n + 2) x 100 for each of a mission's first three take-downs.
extern const std::array<Ware, 5> melee_weapons;

}  // namespace catalogue
