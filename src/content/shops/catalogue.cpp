#include "content/shops/catalogue.h"

namespace catalogue {

// The bigger packs cost less for each item.
const std::array<float, 3> knife_packs{250, 450, 600};
const std::array<float, 3> bomb_packs{400, 720, 960};
const std::array<float, 3> medikit_packs{300, 540, 720};

// Each armor costs more per point than the one before, so that a step up is a choice; all last one mission.
const std::array<Ware, 6> armors{{
    {"PADDED VEST", "shop_armor1", 150, {"ARMOR 10", "Takes the first hit for you", "For the next mission"}},
    {"KEVLAR VEST", "shop_armor2", 350, {"ARMOR 20", "Stops a burst before it hurts", "For the next mission"}},
    {"PLATE CARRIER", "shop_armor3", 600, {"ARMOR 30", "Steel plates front and back", "For the next mission"}},
    {"TACTICAL ARMOR", "shop_armor4", 900, {"ARMOR 40", "Plates, collar and pouches", "For the next mission"}},
    {"ASSAULT ARMOR", "shop_armor5", 1250, {"ARMOR 50", "Built for the front of a breach", "For the next mission"}},
    {"HEAVY PLATES", "shop_armor6", 1650, {"ARMOR 60", "Walk through the crossfire", "For the next mission"}},
}};

// A pack costs more than its gun alone, and less than its gun, stocks and armor bought apart.
const std::array<Ware, 6> packs{{
    {"SCOUT PACK",
     "shop_pack1",
     9800,
     {"2 bombs, 1 knife, 1 medikit", "Padded vest for the next mission", "Unlocks the second rifle"}},
    {"RAIDER PACK",
     "shop_pack2",
     17500,
     {"2 bombs, 2 knives, 2 medikits", "Kevlar vest for the next mission", "Unlocks the third assault gun"}},
    {"MARKSMAN PACK",
     "shop_pack3",
     27000,
     {"4 bombs, 4 knives, 3 medikits", "Plate carrier for the next mission", "Unlocks the third rifle"}},
    {"BREACHER PACK",
     "shop_pack4",
     29000,
     {"4 bombs, 5 knives, 3 medikits", "Tactical armor for the next mission", "Unlocks the fourth assault gun"}},
    {"HUNTER PACK",
     "shop_pack5",
     48000,
     {"5 bombs, 6 knives, 6 medikits", "Assault armor for the next mission", "Unlocks the fourth rifle"}},
    {"COMMANDO PACK",
     "shop_pack6",
     54000,
     {"10 bombs, 10 knives, 10 medikits", "Heavy plates for the next mission", "Unlocks the fifth assault gun"}},
}};

// Three take-downs pay back any of them; each step up adds 100 to every take-down for 150 more. The names are those
// of the take-down weapons that the items stand for.
const std::array<Ware, 5> melee_weapons{{
    {"MACHETE", "", 150, {"BONUS 200 A TAKE-DOWN", "For the first three take-downs", "For the next mission"}},
    {"HATCHET", "", 300, {"BONUS 300 A TAKE-DOWN", "For the first three take-downs", "For the next mission"}},
    {"BATON", "", 450, {"BONUS 400 A TAKE-DOWN", "For the first three take-downs", "For the next mission"}},
    {"SWORD", "", 600, {"BONUS 500 A TAKE-DOWN", "For the first three take-downs", "For the next mission"}},
    {"HAMMER", "", 750, {"BONUS 600 A TAKE-DOWN", "For the first three take-downs", "For the next mission"}},
}};

}  // namespace catalogue
