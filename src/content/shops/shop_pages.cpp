#include "content/shops/shop_pages.h"

#include <fmt/core.h>

#include "content/shops/buy_popups.h"
#include "content/shops/shop_layout.h"
#include "content/ui/widgets.h"
#include "content/upgrades/page_parts.h"
#include "flow/game_layers.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "shops/armorpage.h"
#include "shops/equipmentpage.h"
#include "shops/meleepage.h"
#include "shops/shelf.h"

using namespace shop_layout;

namespace {

constexpr float camera_z = -10;
/// In front of the other pages, so that an open shop stops the touches meant for what lies behind it.
constexpr float shops_z = -2;
constexpr float popups_z = -2;  // from the shops, so 2 to 4 in front of them
constexpr float melee_parked = -10;
constexpr float card_height = 5.1f, card_gap = 0.2f;
constexpr float popup_scale = 0.8f;  // the popups are laid out for a view 10 high
/// The take-down weapon of the melee shop's first item.
constexpr int first_melee_item = 2;

/// Hands a built shelf and the catalogue's lists to the page that shows them.
void fill(const Shelf& page, const ShelfParts& parts, Lists lists) {
    page.set = parts.set;
    page.details = parts.details;
    page.image = parts.image;
    page.marker = parts.marker;
    page.buttons = parts.buttons;
    page.pictures = std::move(lists.pictures);
    page.buy_label = parts.buy_label;
    page.name_label = parts.name;
    for (std::size_t line = 0; line < parts.lines.size(); ++line) {
        *page.detail_labels[line] = parts.lines[line];
        *page.details_of_items[line] = std::move(lists.details[line]);
    }
    page.prices = std::move(lists.prices);
    page.shown_names = lists.names;
    page.names = std::move(lists.names);
}

Armorpage& add_armor_shop(Object& camera, Object& root) {
    auto& page = camera.add<Armorpage>();
    const ShelfParts shelf = add_shelf(root, "Armorbutton", catalogue::armors, "Armorbuy", "BODY ARMOR");
    fill(page.shelf(), shelf, lists_of(catalogue::armors));
    page.Armorbuy = shelf.details->child("Armorbuy");
    return page;
}

Equipmentpage& add_pack_shop(Object& camera, Object& root) {
    auto& page = camera.add<Equipmentpage>();
    const ShelfParts shelf = add_shelf(root, "Equipmentbutton", catalogue::packs, "Equipmentbuy", "EQUIPMENT PACKS");
    fill(page.shelf(), shelf, lists_of(catalogue::packs));
    page.Equipmentbuy = shelf.details->child("Equipmentbuy");
    return page;
}

/// A card that is one touchable button: picture, name, what it gives, and its price or "Equip" below.
Object& add_melee_card(Object& set, int item, const catalogue::Ware& ware, Vec3 at, float width) {
    // The shop reads the item number after the first ten characters of the name.
    Object& card =
        ui::panel(set, fmt::format("Itembuybtn{}", item + 1), at, {width, card_height}, ui::panels::raised).object();
    ui::make_touchable(card, {width, card_height});
    const float picture = std::min(width - 0.15f, 2.5f);
    ui::panel(card, "Well", {0, 1.1f, in_front / 2}, {width - 0.2f, 2.7f}, ui::panels::inset);
    ui::image(card, "Picture", {0, 1.1f, in_front}, Vec2(picture), melee_picture(item + first_melee_item));
    ui::label(card, "Name", {0, -0.6f, in_front}, ware.name,
              {.font = Font::title, .size = 0.42f, .max_width = width - 0.3f});
    ui::label(card, "Bonus", {0, -1.1f, in_front}, ware.details[0],
              {.font = Font::title, .size = 0.28f, .color = palette::amber, .max_width = width - 0.3f});
    const Vec2 plate{width - 0.3f, 0.72f};
    ui::panel(card, "Plate", {0, -1.95f, in_front / 2}, plate, ui::panels::accent);
    ui::label(card, "Buytext", {0, -1.95f, in_front}, "",
              {.font = Font::title, .size = 0.45f, .color = palette::night, .max_width = plate.x - 0.2f});
    return card;
}

Meleepage& add_melee_shop(Object& camera, Object& root, Ref<Object>& panel) {
    auto& page = camera.add<Meleepage>();
    const Area place = area();
    Object& set = root.add_child("Meleeset", {place.centre_x, melee_parked, 0});
    panel = set;
    // Inside the page's frame, which the set comes to stand in front of.
    ui::panel(set, "Panel", {0, -0.4f, 0.3f}, {place.width, 6.6f});
    ui::label(set, "Heading", {-place.width / 2 + 0.3f, 2.55f, 0}, "MELEE WEAPONS",
              {.font = Font::title, .size = 0.34f, .color = palette::muted, .align = Align::left});
    ui::label(set, "Hint", {place.width / 2 - 0.3f, 2.55f, 0}, "Tap to buy, tap again to equip",
              {.size = 0.27f, .color = palette::muted, .align = Align::right});

    const int count = static_cast<int>(catalogue::melee_weapons.size());
    const float inner = place.width - 0.5f;
    const float width = (inner - card_gap * (count - 1)) / count;
    for (int item = 0; item < count; ++item) {
        const float x = -inner / 2 + width / 2 + item * (width + card_gap);
        page.Buybuttons.push_back(add_melee_card(set, item, catalogue::melee_weapons[item], {x, -0.6f, 0}, width));
        page.Costofmelees.push_back(catalogue::melee_weapons[item].price);
    }
    return page;
}

}  // namespace

ShopPages build_shop_pages(float depth) {
    Camera& camera =
        ui::camera("Shopcamera", {0, 0, camera_z}, upgrade_page::half_height, depth, mask_of(layer::shops));
    Object& root = scenes::create("Shops", {0, 0, shops_z});
    root.layer = layer::shops;
    Ref<Object> melee_panel;
    Meleepage& melee = add_melee_shop(camera.object(), root, melee_panel);
    Armorpage& armor = add_armor_shop(camera.object(), root);
    Equipmentpage& packs = add_pack_shop(camera.object(), root);
    Object& popup_space = root.add_child("Popupspace");
    popup_space.set_local_scale(Vec3(popup_scale));
    Buyclick& popups = add_buy_popups(popup_space, camera, popups_z / popup_scale);
    return {melee, armor, packs, popups, melee_panel};
}
