/*
 * Fills the splash, premenu and loading scenes around one shared title card. Each builder makes
 * the card, which brings the scene's main camera with it, and adds the component that runs the
 * scene; premenu and loading also hand that component the text under the title. Of the three, only
 * splash publishes the starting guns and adds the app shell.
 */
#include "content/scenes/start_up.h"

#include "content/menu/app_shell.h"
#include "content/ui/widgets.h"
#include "content/upgrades/gun_tables.h"
#include "flow/game_layers.h"
#include "flow/gameconfigs.h"
#include "flow/loading.h"
#include "flow/premenu.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"

namespace {

/// The game's title over the harbour at dawn.
Object& title_card() {
    Camera& camera = ui::camera("Main Camera", {0, 0, -10}, 5, 0, mask_of(layer::interface));
    camera.object().tag = "MainCamera";
    camera.clear = Camera::Clear::color;
    camera.background = palette::night;

    Object& card = scenes::create("Titlecard");
    card.layer = layer::interface;
    // The camera's size of 5 is half the view's height, so a picture 10 high fills it from top to
    // bottom, and 24 wide covers screens up to 2.4 to 1; beyond that the clear colour shows at the
    // sides. Depth 1 keeps it behind the words at 0.
    ui::image(card, "Titlebg", {0, 0, 1}, {24, 10}, pictures::named("title_harbour"));
    ui::label(card, "Title", {0, 2.9f, 0}, "COLDBORE", {.font = Font::title, .size = 2.5f}).letter_spacing = 0.1f;
    ui::rectangle(card, "Rule", {0, 1.65f, 0}, {8.6f, 0.05f}, palette::amber);
    ui::label(card, "Motto", {0, 1.2f, 0}, "THE FIRST SHOT COUNTS", {.font = Font::bold, .size = 0.42f})
        .letter_spacing = 0.35f;
    return card;
}

/// Set from the left, so that the word stands still while its dots come and go.
Text& loading_label(Object& card, std::string text) {
    return ui::label(card, "Loadingtext", {-0.85f, -4.3f, 0}, std::move(text),
                     {.font = Font::title, .size = 0.6f, .color = palette::amber, .align = Align::left});
}

}  // namespace

void build_splash_scene() {
    publish_starting_guns();  // until the loadout hands over the equipped guns
    title_card();
    scenes::create("GameConfigs").add<GameConfigs>();
    add_app_shell();
}

void build_premenu_scene() {
    Text& label = loading_label(title_card(), "Loading...");
    scenes::create("Premenu").add<Premenu>().Loadingtext = label;
}

void build_loading_scene() {
    Text& label = loading_label(title_card(), "Loading.");
    scenes::create("Loading").add<Loading>().Loadingtext = label;
}
