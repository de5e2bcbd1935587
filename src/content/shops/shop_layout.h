#pragma once

#include <array>
#include <span>
#include <string>

#include "content/shops/catalogue.h"
#include "platform/list.h"
#include "platform/render/picture.h"
#include "platform/scene/ref.h"

class Object;
class Text;

/// The measures and pieces that the shop pages share.
namespace shop_layout {

/// In front of a panel.
constexpr float in_front = -0.1f;

/// The part of the screen that the shops fill: right of the upgrade page's side buttons, below its heading. The shops'
/// camera sees what the upgrade page's does, so that the places where the shops move their panels are the page's.
struct Area {
    float centre_x, width;
};
Area area();

/// The item's picture from the art folder.
Picture picture_of(const catalogue::Ware& ware);
/// A photograph of take-down weapon `number` lying across the picture, as it is seen in a take-down.
Picture melee_picture(int number);

/// The lists of names, prices, pictures and detail lines that a shop page is given.
struct Lists {
    List<float> prices;
    List<std::string> names;
    List<Picture> pictures;
    std::array<List<std::string>, 3> details;
};
Lists lists_of(std::span<const catalogue::Ware> wares);

/// The row of item buttons and the detail panel of the armor and pack shops, parked out of view.
struct ShelfParts {
    Ref<Object> set, details, image, marker;
    List<Ref<Object>> buttons;
    Ref<Text> buy_label, name;
    std::array<Ref<Text>, 3> lines;
};
/// `prefix` names the buttons, followed by the item number from 1; `buy_name` names the buy button.
ShelfParts add_shelf(Object& root, const std::string& prefix, std::span<const catalogue::Ware> wares,
                     const std::string& buy_name, std::string_view heading);

}  // namespace shop_layout
