/*
 * Builds the popup that asks for a rating and hands its parts to the map's fields, which is how
 * the map reaches them afterwards. Everything hangs from one set that starts 30 units up, so
 * moving that set moves the whole popup.
 */
#include "content/levelmap/map_parts.h"
#include "content/levelmap/map_photos.h"
#include "content/ui/widgets.h"
#include "flow/game_layers.h"
#include "levelmap/levelselection.h"
#include "platform/scene/scenes.h"

void build_rate_popup(Levelselection& map, float z) {
    Object& holder = scenes::create("Ratepopup", {0, 0, z - 0.5f});
    Object& set = holder.add_child("Ratepopupset", {0, 30, 0});
    map.Ratepopupset = set;
    map.Rateblackbg = ui::backdrop(set, "Rateblackbg", 0.3f);
    map.Ratepopup = ui::panel(set, "Ratepopupbg", {0, 0, 0.1f}, {7, 4.4f}).object();
    map.Ratepatch1 = ui::rectangle(set, "Ratepatch1", {-3.35f, 1.95f, 0.05f}, {1.2f, 0.16f}, palette::amber).object();
    map.Ratepatch1->set_local_angles({0, 0, 45});
    map.Ratepatch2 = ui::rectangle(set, "Ratepatch2", {3.35f, -1.95f, 0.05f}, {1.2f, 0.16f}, palette::amber).object();
    map.Ratepatch2->set_local_angles({0, 0, 45});

    Object& character = set.add_child("Ratecharacter", {-2.1f, -0.2f, 0});
    character.add<Sprite>(portrait(Outfit::player), Vec2(2.3f, 2.6f));
    map.Ratecharacter = character;

    map.Ratetext = ui::label(set, "Ratetext", {1.0f, 1.25f, 0}, "ENJOYING THE HUNT?\nGIVE US FIVE STARS",
                             {.font = Font::title, .size = 0.44f, .max_width = 4});
    // Pointers to the five fields let one loop fill them in order.
    Ref<Object>* stars[] = {&map.Ratestar1, &map.Ratestar2, &map.Ratestar3, &map.Ratestar4, &map.Ratestar5};
    for (int star = 0; star < 5; ++star) {
        // Stars are 0.55 apart from -0.1 to 2.1, centred on 1.0 like the text and the button.
        Object& shown = ui::icon(set, "map_star", {-0.1f + 0.55f * star, 0.05f, 0}, 0.48f, palette::amber).object();
        // Named after the field it fills, counting from 1.
        shown.name = "Ratestar" + std::to_string(star + 1);
        *stars[star] = shown;
    }
    map.Ratego = ui::button(set, "Ratego", {1.0f, -1.25f, 0}, {2.8f, 0.66f}, "RATE NOW");
    map.Rateclose = ui::icon_button(set, "Rateclose", {3.2f, 1.9f, -0.05f}, 0.6f, "close", ui::panels::raised);
    // Comes last, when the whole tree is there to be given the layer.
    holder.set_tree_layer(layer::level_map);
}
