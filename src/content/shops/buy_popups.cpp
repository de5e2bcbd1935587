/*
 * Builds the knife, bomb and medikit popups from one template and gives their parts to a single
 * Buyclick. add_popup lays out a popup from its Offer, calling add_pack and add_buy_button for
 * each of three columns, and returns references in a Built; wire then copies these into the shop's
 * separately named fields. Popups and backdrop start above the view.
 */
#include "content/shops/buy_popups.h"

#include <fmt/core.h>

#include "content/shops/catalogue.h"
#include "content/ui/widgets.h"
#include "platform/render/camera.h"
#include "shops/buyclick.h"

namespace {

// The texts and object names in which one popup differs from another; the layout is the same for
// all three.
struct Offer {
    const char *set, *button_prefix, *close_name;
    const char *art, *title, *blurb;
    const char *one, *many;
};

// clang-format off
constexpr Offer knives{"Knifesset", "Buyknife", "Knifeclose", "knife", "THROWING KNIVES",
                       "A silent kill at close range.", "KNIFE", "KNIVES"};
constexpr Offer bombs{"Bombset", "Buybomb", "Bombclose", "bomb", "BOMBS",
                      "Reaches enemies behind their cover.", "BOMB", "BOMBS"};
constexpr Offer medikits{"Medikitpopup", "Buymedikit", "Medikitclose", "medikit", "MEDIKITS",
                         "Restores all your health.", "MEDIKIT", "MEDIKITS"};
// clang-format on

constexpr float in_front = -0.1f;

struct Built {
    Ref<Object> set, background, close;
    std::array<Ref<Object>, 3> packs, buttons;
    Ref<Text> caption, cash;
};

Object& add_pack(Object& set, const Offer& offer, int items, float x) {
    Object& card =
        ui::panel(set, fmt::format("Pack{}", items), {x, -0.6f, 0.5f}, {3, 4.2f}, ui::panels::inset).object();
    // More items get smaller icons so that the row stays inside the card's width of 3: sizes are
    // 1.45, 1.15 and 0.85 for one, two and three. Three icons stand 0.867 apart and take up 2.58.
    const float size = 1.75f - 0.3f * items;
    // Subtracting half of items - 1 centres the row: two icons sit at -0.5 and 0.5 steps, three at
    // -1, 0 and 1.
    for (int item = 0; item < items; ++item)
        ui::icon(card, offer.art, {(item - (items - 1) / 2.0f) * size * 1.02f, 0.95f, in_front}, size);
    ui::label(card, "Text", {0, -0.35f, in_front}, fmt::format("{} {}", items, items == 1 ? offer.one : offer.many),
              {.font = Font::title, .size = 0.55f, .color = palette::amber});
    return card;
}

Object& add_buy_button(Object& set, const Offer& offer, int items, float x) {
    Object& button = ui::button(set, fmt::format("{}{}", offer.button_prefix, items), {x, -1.95f, 0}, {2.5f, 0.9f}, "");
    ui::icon(button, "cash", {-0.75f, 0, in_front}, 0.58f, palette::night);
    // The button is made with an empty caption, whose object is reused for the price and moved
    // right to make room for the cash icon. After the renaming it is found as "Count", no longer
    // as "Text".
    Object& price = *button.child("Text");
    price.name = "Count";
    price.set_local_position({0.3f, 0, in_front});
    return button;
}

Built add_popup(Object& parent, const Offer& offer) {
    Built built;
    // The set is parked at y 10: its panel is 6.2 high, so its lower edge is at 6.9, above a view
    // that ends near 5.
    Object& set = parent.add_child(offer.set, {0, 10, 0.5f});
    built.set = set;
    built.background = ui::panel(set, "Background", {0, 0, 1}, {10.4f, 6.2f}).object();
    built.caption = ui::label(set, "Caption", {-4.7f, 2.45f, 0}, offer.title,
                              {.font = Font::title, .size = 0.75f, .align = Align::left});
    ui::label(built.caption->object(), "Blurb", {0, -0.58f, 0}, offer.blurb,
              {.size = 0.32f, .color = palette::muted, .align = Align::left});
    // Left-aligned from 2.1 and at most 1.7 wide, the amount ends by 3.8, short of the close
    // button, which begins at 3.95.
    built.cash = ui::label(set, "Cash", {2.1f, 2.3f, 0}, "0",
                           {.font = Font::title, .size = 0.6f, .align = Align::left, .max_width = 1.7f});
    ui::icon(built.cash->object(), "cash", {-0.45f, 0, 0}, 0.62f, palette::green);
    built.close = ui::icon_button(set, offer.close_name, {4.4f, 2.3f, 0}, 0.9f, "close", ui::panels::raised);
    for (int pack = 0; pack < 3; ++pack) {
        // Columns stand at -3.25, 0 and 3.25, which leaves 0.25 between cards 3 wide. Index `pack`
        // holds pack + 1 items, the same order as the catalogue's prices.
        const float x = 3.25f * (pack - 1);
        built.packs[pack] = add_pack(set, offer, pack + 1, x);
        built.buttons[pack] = add_buy_button(set, offer, pack + 1, x);
    }
    return built;
}

}  // namespace

Buyclick& add_buy_popups(Object& parent, Camera& camera, float z) {
    Object& root = parent.add_child("Buypopups", {0, 0, z});
    auto& shop = root.add<Buyclick>();
    shop.Cam = camera.object();
    // Lower than the usual backdrop, which would still show from its parking place.
    shop.Blackbg = ui::backdrop(root, "Buybackdrop", 2);
    shop.Blackbg->set_local_position({0, 20, 2});
    shop.Blackbg->set_local_scale({1, 0.4f, 1});

    // Both sides are tuples of references, so the assignment writes straight into the shop's
    // fields, matched by position alone. Keep every list below in this order: two swapped buttons
    // would still compile.
    const auto wire = [](const Built& built, auto&& fields) {
        fields = std::tie(built.set, built.background, built.packs[0], built.packs[1], built.packs[2], built.buttons[0],
                          built.buttons[1], built.buttons[2], built.caption, built.cash, built.close);
    };
    wire(add_popup(root, knives),
         std::tie(shop.Knifesset, shop.Knifebg, shop.Knife1, shop.Knife2, shop.Knife3, shop.Buyknife1, shop.Buyknife2,
                  shop.Buyknife3, shop.Buytext, shop.Avalilableamount, shop.Knifeclose));
    wire(add_popup(root, bombs),
         std::tie(shop.Bombset, shop.Bombbg, shop.Bomb1, shop.Bomb2, shop.Bomb3, shop.Buybomb1, shop.Buybomb2,
                  shop.Buybomb3, shop.Buybombtext, shop.BAvailableamount, shop.Bombclose));
    wire(add_popup(root, medikits),
         std::tie(shop.Medikit, shop.Medikitbg, shop.Medkit1, shop.Medkit2, shop.Medikit3, shop.Buymed1, shop.Buymed2,
                  shop.Buymed3, shop.Buymedtext, shop.MAvailableamount, shop.Mediclose));
    shop.Knifecosts = catalogue::knife_packs;
    shop.Bombcosts = catalogue::bomb_packs;
    shop.Medikitcosts = catalogue::medikit_packs;
    return shop;
}
