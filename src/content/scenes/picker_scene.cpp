/*
 * Builds two small scenes that share a backdrop: a level picker with a gun row, a scene row and a
 * go button, and a scene that holds a movie player. The picker's Menu component sits on the
 * camera's object, and the buttons are labels with their own touch areas. Both scenes draw on the
 * interface layer, which their cameras are masked to.
 */
#include "content/scenes/picker_scene.h"

#include <fmt/core.h>

#include "content/ui/widgets.h"
#include "flow/game_layers.h"
#include "flow/levelpicker.h"
#include "flow/playmovieclip.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"

namespace {

constexpr int theme_count = 5;
constexpr Vec2 button_size{3.2f, 1.05f};
// Height of the gun row above the scene row at 0; with buttons 1.05 high it leaves a gap of 0.55.
constexpr float row_gap = 1.6f;

/// A word that is itself the touch target, over a panel, so that the picker can colour it.
void picker_button(Object& page, std::string name, Vec3 at, std::string text) {
    // The label is the parent and holds the name and the touch area. The panel is its child, set
    // 0.1 further back so that the word stays readable.
    Text& label = ui::label(page, std::move(name), at, std::move(text), {.font = Font::bold, .size = 0.42f});
    ui::make_touchable(label.object(), button_size);
    ui::panel(label.object(), "Panel", {0, 0, 0.1f}, button_size, ui::panels::raised);
}

// Sets up the given camera and returns the root for further widgets. The camera must draw the
// interface layer, or the page stays unseen.
Object& backdrop_page(Camera& camera) {
    camera.object().tag = "MainCamera";
    camera.clear = Camera::Clear::color;
    camera.background = palette::night;
    Object& page = scenes::create("Page");
    page.layer = layer::interface;
    // 24 by 10 fills a camera of half height 5 exactly in height, and screens up to 12:5 in width.
    ui::image(page, "Backdrop", {0, 0, 1}, {24, 10}, pictures::named("title_harbour"));
    return page;
}

}  // namespace

void build_picker_scene() {
    Camera& camera = ui::camera("Pickercamera", {0, 0, -10}, 5, 0, mask_of(layer::interface));
    camera.object().add<Menu>();
    Object& page = backdrop_page(camera);
    ui::panel(page, "Sheet", {0, 0, 0.5f}, {12.6f, 8.6f}, ui::panels::glass);
    ui::label(page, "Title", {0, 3.4f, 0}, "LEVEL PICKER", {.font = Font::title, .size = 0.8f});
    ui::label(page, "Silencers", {-5.2f, row_gap, 0}, "SILENCE", {.font = Font::bold, .color = palette::amber});
    picker_button(page, "Assault", {-1.8f, row_gap, 0}, "ASSAULT");
    picker_button(page, "Sniper", {1.8f, row_gap, 0}, "SNIPER");
    ui::label(page, "Levels", {-5.2f, 0, 0}, "SCENE", {.font = Font::bold, .color = palette::amber});
    // Moves on only when a button is made, so missing scenes leave no gap: with just LEVEL1 and
    // LEVEL3 the buttons stand at -1.8 and 1.8.
    float x = -1.8f;
    for (int theme = 1; theme <= theme_count; ++theme) {
        const std::string scene = fmt::format("LEVEL{}", theme);
        if (!scenes::exists(scene)) continue;  // only the themes that have a scene
        picker_button(page, fmt::format("Level{}", theme), {x, 0, 0}, scene);
        x += 3.6f;
    }
    picker_button(page, "Go", {0, -2.4f, 0}, "GO");
}

void build_movie_scene() {
    // Nothing is added to the page, so the returned root is not kept.
    backdrop_page(ui::camera("Main Camera", {0, 0, -10}, 5, 0, mask_of(layer::interface)));
    scenes::create("Movie").add<Playmovieclip>();
}
