/*
 * Lays out one page in front of a camera that draws only the interface layer, which is why the
 * page is put on that layer. The camera is made first because the friends panel is given it.
 */
#include "playtest/social_scene.h"

#include "content/menu/social_panels.h"
#include "flow/game_layers.h"
#include "menu/ratepopup.h"
#include "platform/input/button.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"

void build_social_scene() {
    Camera& camera = ui::camera("Socialcamera", {0, 0, -10}, 5, 0, mask_of(layer::interface));
    camera.object().tag = "MainCamera";
    camera.clear = Camera::Clear::color;
    camera.background = palette::night;

    Object& page = scenes::create("Socialpage");
    page.layer = layer::interface;
    ui::image(page, "Backdrop", {0, 0, 1}, {24, 10}, pictures::named("title_harbour"));
    ui::label(page, "Title", {-3.1f, 4.45f, 0}, "SOCIAL", {.font = Font::title, .size = 0.6f});

    social::add_friends_panel(page, {-3.1f, -0.45f, 0.5f}, camera);
    social::add_requests_panel(page, {3.1f, 1.05f, 0.5f});
    social::add_social_buttons(page, {3.1f, -2.85f, 0});
    RatePopup& popup = social::add_rate_popup(page, -3);
    // The click handler holds a reference to the popup, so the popup is made before the button and
    // must outlive it.
    ui::button(page, "Rategame", {3.1f, 4.45f, 0}, {2.6f, 0.7f}, "RATE US").add<Button>().clicked.add([&popup] {
        popup.Open();
    });
}
