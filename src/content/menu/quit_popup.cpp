/*
 * Builds the popup that asks whether to quit and gives its parts to the page. It starts both out
 * of view and fully transparent, so showing it takes a move and a fade.
 */
#include "content/menu/menu_parts.h"
#include "menu/menupage.h"

namespace menu {
namespace {

constexpr float in_front = -0.05f;
/// The popup waits above the screen until the back key brings it down.
constexpr float hidden_y = 50;
// Used for both the drawn panel and its touch area, which must match.
constexpr Vec2 panel_size{8.6f, 6.3f};

}  // namespace

void add_quit_popup(Menupage& page, Object& root) {
    Object& set = root.add_child("Quitset", {0, hidden_y, -6});
    page.Quitset = set;
    page.Quitbg = ui::backdrop(set, "Quitbg", 1);

    Object& panel = ui::panel(set, "Quitpopupbg", {0, 0.2f, 0.5f}, panel_size).object();
    ui::make_touchable(panel, panel_size);
    page.Quitpopupbg = panel;
    page.Exitimage =
        ui::image(panel, "Exitimage", {0, 1.25f, in_front}, {7.6f, 2.85f}, pictures::named("menu_exit")).object();
    ui::label(panel, "Heading", {0, -0.72f, in_front}, "LEAVE COLDBORE?", {.font = Font::title, .size = 0.66f});
    ui::label(panel, "Text", {0, -1.27f, in_front}, "Your lives keep coming back while you are away.",
              {.size = 0.28f, .color = palette::muted});

    // The buttons hang from the set, not the panel, with 0.5 between them.
    page.Quityes = ui::button(set, "Yesbutton", {-1.85f, -2.05f, 0}, {3.2f, 0.95f}, "QUIT", ui::Emphasis::secondary);
    page.Quitno = ui::button(set, "Nobutton", {1.85f, -2.05f, 0}, {3.2f, 0.95f}, "STAY");
    // Has to come after the last piece, or that piece would stay opaque.
    for (auto drawn : set.all_in_tree<Drawable>()) drawn->color.a = 0;
}

}  // namespace menu
