#pragma once

#include "platform/scene/ref.h"

class Armorpage;
class Buyclick;
class Equipmentpage;
class Meleepage;
class Object;

struct ShopPages {
    Meleepage& melee;
    Armorpage& armor;
    Equipmentpage& equipment;
    Buyclick& buy_popups;
    /// The melee shop's panel, which the upgrade page brings in and takes out.
    Ref<Object> Meleeset;
};

/// The melee, armor and pack shops and the buy popups of the menu, on the shops' layer, with a camera of their own
/// drawn at `depth`: over the upgrade page's and under the menu's popups. Each shop's panels are parked out of view
/// until the upgrade page opens them, and lie right of its column of side buttons, whatever the screen's shape.
ShopPages build_shop_pages(float depth);
