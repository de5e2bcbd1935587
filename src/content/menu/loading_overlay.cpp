/*
 * Builds the loading screen on a layer and camera of its own, at a depth above the main menu and
 * the shops. The page receives the background, the picture's sprite, and two lists, one of
 * pictures and one of tips. It is left fully transparent, with its tips switched off and out of
 * view, so nothing shows until the page fades it in.
 */
#include "content/menu/menu_parts.h"
#include "flow/game_layers.h"
#include "menu/menupage.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"

namespace menu {
namespace {

constexpr float in_front = -0.05f;
/// A tip waits here, out of view, until its picture is drawn.
constexpr float tip_hidden_y = -10;

// One hint of the loading screen: the name of its picture and the two texts that go with it.
struct Slide {
    const char* picture;
    const char* heading;
    const char* tip;
};

const Slide slides[] = {
    {"menu_slide_scope", "AIM FOR THE HEAD",
     "Drag to aim, then tap the scope to look through it. A shot to the head kills at once."},
    {"menu_slide_cover", "STAY IN COVER",
     "Tap a marker on the ground to run to that cover, and duck behind it while you reload."},
    {"menu_slide_lives", "LIVES COME BACK",
     "Each mission costs a life. You hold up to ten, and one comes back every fifteen minutes."},
    {"menu_slide_armoury", "SPEND YOUR PAY",
     "Cash from each mission buys guns, bigger magazines and better scopes in the armoury."},
    {"menu_slide_kit", "PATCH YOURSELF UP",
     "Tap the medikit under your health bar to heal. You start with one; the armoury sells more."},
};

}  // namespace

void add_loading_overlay(Menupage& page) {
    ui::camera("Loadingcam", {0, 0, -10}, half_height, camera_depth::loading, mask_of(layer::loading_overlay));
    Object& root = scenes::create("Loadingoverlay");
    root.layer = layer::loading_overlay;

    // One unit wider and higher than the view, so that no edge shows.
    Object& overlay =
        ui::rectangle(root, "Loadingbg", {0, 0, 1}, {2 * half_width() + 1, 2 * half_height + 1}, palette::night)
            .object();
    page.Loadingbg = overlay;
    ui::gradient(overlay, "Glow", {0, -2.6f, -0.01f}, {2 * half_width() + 1, 5}, palette::slate_dark, palette::night);
    // Starts without a picture. Depth runs towards the camera at -10, so the picture at -0.02
    // covers the frame at -0.01, which shows as a border of 0.175 all round.
    Sprite& picture = ui::image(overlay, "Loadingsprite", {0, 0.95f, -0.02f}, {10.4f, 5.85f}, {});
    page.Loadingsprite = picture;
    ui::panel(overlay, "Frame", {0, 0.95f, -0.01f}, {10.75f, 6.2f}, ui::panels::inset);
    for (const Slide& slide : slides) {
        // Picture and tip are added in the same pass, so an index means the same slide in both
        // lists. Adding to one list alone would pair tips with the wrong pictures.
        page.Randomsprites.push_back(pictures::named(slide.picture));
        Object& tip = overlay.add_child("Tip", {0, tip_hidden_y, -0.03f});
        ui::label(tip, "Heading", {0, 0.2f, 0}, slide.heading,
                  {.font = Font::title, .size = 0.5f, .color = palette::amber});
        ui::label(tip, "Text", {0, -0.42f, 0}, slide.tip, {.size = 0.32f, .color = palette::muted, .wrap_width = 11});
        tip.set_active(false);
        page.Loadingtexts.push_back(tip);
    }
    ui::label(overlay, "Loadingtext", {0, 4.35f, -0.03f}, "LOADING",
              {.font = Font::title, .size = 0.42f, .color = palette::white})
        .letter_spacing = 0.4f;
    // Must follow the last piece added, since a drawable made later would keep its opacity and
    // show at once.
    for (auto drawn : root.all_in_tree<Drawable>()) drawn->color.a = 0;
}

}  // namespace menu
