/*
 * Builds the main menu's camera, title, buttons, record card and top bar, and stores the parts
 * that move or are pressed in the page. The title hangs from the root, while the rail, buttons and
 * card share a group that waits below the screen and the bar and settings button wait above it.
 * Positions across are worked out from half_width(), so the layout holds to the left and right
 * edges on screens of different shapes.
 */
#include "content/menu/menu_parts.h"
#include "flow/game_layers.h"
#include "menu/menupage.h"
#include "menu/record_card.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace menu {
namespace {

constexpr float in_front = -0.05f;
/// Where the groups wait before the opening brings them in.
constexpr float below_screen = -10, above_screen = 8;
/// Where the top bar stands once in view.
constexpr float header_y = 3.66f;

/// The title and its motto, high on the left.
void add_title(Menupage& page, Object& root, float left) {
    Object& title = root.add_child("Titlepreview", {left, 2.35f, 0});
    page.Titlepreview = title;
    ui::label(title, "Title", {0, 0, 0}, "COLDBORE",
              {.font = Font::title, .size = 1.6f, .align = Align::left, .shadow = true})
        .letter_spacing = 0.08f;
    ui::rectangle(title, "Rule", {2.7f, -0.8f, 0}, {5.4f, 0.05f}, palette::amber);
    ui::label(title, "Motto", {0, -1.2f, 0}, "THE FIRST SHOT COUNTS",
              {.font = Font::bold, .size = 0.34f, .align = Align::left, .shadow = true})
        .letter_spacing = 0.3f;
}

/// White whose opacity runs from `from` on the left to `to` on the right; a sprite tints it.
Picture ramp(float from, float to) {
    // A picture 64 pixels wide and one high, stretched by the sprite that shows it.
    constexpr int steps = 64;
    std::vector<std::uint8_t> pixels;
    for (int step = 0; step < steps; ++step) {
        // Divided by one less than the steps, so the last pixel reaches `to` exactly.
        const float along = float(step) / (steps - 1);
        // The square keeps the change slow on the left and quicker on the right: from 0.62 to
        // 0.42, halfway along is still 0.57. Both ends must lie between 0 and 1 to fit a byte.
        const float alpha = from + (to - from) * along * along;
        pixels.insert(pixels.end(), {255, 255, 255, static_cast<std::uint8_t>(alpha * 255 + 0.5f)});
    }
    return pictures::from_pixels(steps, 1, std::move(pixels));
}

Sprite& shade(Object& parent, std::string name, Vec3 at, Vec2 size, Picture picture) {
    Sprite& sprite = ui::image(parent, std::move(name), at, size, std::move(picture));
    // The pixels are white, so the tint alone gives the colour and the picture gives the opacity.
    sprite.color = palette::night;
    return sprite;
}

/// A dark rail down the left of the view, behind the title and the buttons.
Object& left_rail(Object& group, float width) {
    // Centred half its width in from the screen's left edge, so it starts exactly there. At depth
    // 2 it lies behind the buttons at 0.
    Object& rail = group.add_child("Bg", {-half_width() + width / 2, 0, 2});
    const float height = 2 * half_height + 0.4f;
    shade(rail, "Shade", {}, {width, height}, ramp(0.62f, 0.42f));
    ui::rectangle(rail, "Edge", {width / 2, 0, -0.01f}, {0.04f, height}, palette::amber.with_alpha(0.7f));
    return rail;
}

Object& menu_button(Object& group, std::string name, Vec3 at, std::string text, std::string caption,
                    std::string_view art, ui::Emphasis emphasis) {
    constexpr Vec2 size{5.4f, 1.25f};
    Object& button = ui::button(group, std::move(name), at, size, std::move(text), emphasis);
    // Relies on ui::button naming its label "Text". The label is moved up and to the left to make
    // room for the caption and the icon.
    Ref<Text> label = button.child("Text")->get<Text>();
    label->align = Align::left;
    label->object().set_local_position({-1.6f, 0.12f, in_front});
    label->size = 0.62f;
    // Dark ink on the primary button and white on the other, shared by the caption and the icon.
    const Color ink = emphasis == ui::Emphasis::primary ? palette::night : palette::white;
    ui::label(button, "Caption", {-1.6f, -0.34f, in_front}, std::move(caption),
              {.font = Font::bold, .size = 0.24f, .color = ink.with_alpha(0.75f), .align = Align::left});
    ui::icon(button, art, {-2.1f, 0, in_front}, 0.62f, ink);
    return button;
}

/// The player's standing, from what the missions stored.
void add_record(Menupage& page, Object& group, Vec3 at) {
    Object& card = ui::panel(group, "Killingspree", at, {5.4f, 1.15f}, ui::panels::glass).object();
    page.Killingspree = card;
    auto& record = card.add<RecordCard>();
    // The stated return type matters: plain auto would drop the reference that ui::label gives and
    // return a Text by value. The figures start empty, and the card holds references through which
    // they can be filled.
    const auto entry = [&](float x, const char* legend) -> Ref<Text> {
        ui::label(card, "Legend", {x, -0.3f, in_front}, legend,
                  {.font = Font::bold, .size = 0.2f, .color = palette::muted});
        return ui::label(card, "Figure", {x, 0.14f, in_front}, "",
                         {.font = Font::title, .size = 0.5f, .color = palette::amber, .max_width = 1.6f});
    };
    record.Level = entry(-1.8f, "NEXT LEVEL");
    record.Cash = entry(0, "CASH");
    record.Kills = entry(1.8f, "KILLS");
}

}  // namespace

// On a 16 by 9 screen this is about 8.89.
float half_width() { return half_height * screen::aspect(); }

Camera& add_menu_camera() {
    return ui::camera("Menucamera", {0, 0, -10}, half_height, camera_depth::main_menu, mask_of(layer::main_menu));
}

void add_main_buttons(Menupage& page, Object& root) {
    const float left = -half_width() + 0.9f;
    add_title(page, root, left);

    Object& group = root.add_child("Menugroup", {0, below_screen, 0});
    page.Menugroup = group;
    // Shades the left of the view, where the buttons stand.
    page.Bg = left_rail(group, 7.3f);
    // Half a button's width of 5.4, so the buttons' left edge lines up with the title.
    const float x = left + 2.7f;
    page.Contract =
        menu_button(group, "Contract", {x, -0.35f, 0}, "MISSIONS", "THE MAP OF ALL 101", "play", ui::Emphasis::primary);
    page.Inventory = menu_button(group, "Inventory", {x, -1.85f, 0}, "ARMOURY", "GUNS, ARMOUR AND KIT", "scope",
                                 ui::Emphasis::secondary);
    add_record(page, group, {x, -3.3f, 0});

    Object& header = root.add_child("Headerbar", {0, above_screen, 1});
    page.Headerbar = header;
    // A frame along the top edge, which meets the rail's edge.
    const float top = half_height - header_y;
    // `top` is the screen's upper edge as seen from the bar: 5 - 3.66 = 1.34. The band fills 1.22
    // to 1.34 and the amber edge 1.18 to 1.22, so they touch without a gap once the bar is at
    // header_y.
    ui::rectangle(header, "Band", {0, top - 0.06f, 0}, {2 * half_width() + 1, 0.12f}, palette::night);
    ui::rectangle(header, "Edge", {0, top - 0.14f, 0}, {2 * half_width() + 1, 0.04f}, palette::amber.with_alpha(0.7f));

    Object& top_row = root.add_child("Signinset", {0, above_screen, 0});
    page.Signinset = top_row;
    ui::icon_button(top_row, "Settings", {half_width() - 0.9f, 0.5f, 0}, 1.05f, "menu_gear");
}

}  // namespace menu
