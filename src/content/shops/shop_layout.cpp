/*
 * Lays out what the shop pages share: the area they fill, item pictures, catalogue lists and the
 * shelf of item buttons with its detail panel. add_shelf measures everything from area(), so the
 * layout follows the width of the upgrade page's frame. It returns references to the parts, while
 * lists_of gives the matching data; both keep the order of the wares, so one index serves buttons,
 * names, prices and pictures.
 */
#include "content/shops/shop_layout.h"

#include <fmt/core.h>

#include <algorithm>

#include "content/guns/melee_weapons.h"
#include "content/ui/widgets.h"
#include "content/upgrades/page_parts.h"
#include "platform/render/photo.h"

namespace shop_layout {
namespace {

/// Where the panels are parked, out of view; the shops bring them to y -3 and 0.
constexpr float set_parked = -10, details_parked = 10;
// Once the row is at y -3 its top edge is at -2.35, clear of the detail panel, whose lower edge is
// at 0.55 - 4.75 / 2 = -1.825.
constexpr float button_height = 1.3f, button_gap = 0.16f;
// Inside the page's frame, with the row below.
constexpr float details_y = 0.55f, details_height = 4.75f;

Object& add_item_button(Object& set, const std::string& name, const catalogue::Ware& ware, Vec3 at, Vec2 size) {
    Object& button = ui::panel(set, name, at, size, ui::panels::raised).object();
    ui::make_touchable(button, size);
    // A square as large as the shorter side allows, at most 1.3 - 0.16 = 1.14. The lock goes one
    // step further forward, so that it is drawn over the picture.
    ui::image(button, "Picture", {0, 0, in_front}, Vec2(std::min(size.x - 0.2f, size.y - 0.16f)), picture_of(ware));
    Object& lock = button.add_child("Lock", {size.x / 2 - 0.22f, size.y / 2 - 0.24f, 2 * in_front});
    ui::icon(lock, "shop_lock", {}, 0.28f, palette::muted);
    return button;
}

/// A child of the row, so that it comes in with it: the shops place it while the row is still parked.
Object& add_marker(Object& set, Vec2 button_size) {
    // Three steps forward puts the frame before both picture and lock; its fill is nearly
    // transparent, so they show through. The extra 0.16 in size reaches 0.08 past each edge, half
    // the gap between buttons.
    Object& marker = set.add_child("Selected", {0, 0, 3 * in_front});
    ui::PanelStyle frame{palette::amber.with_alpha(0.12f), palette::amber.with_alpha(0.04f), palette::amber, 0.16f,
                         0.06f};
    // The shops put the marker a little right of the button's middle.
    ui::panel(marker, "Frame", {-0.1f, 0, 0}, button_size + 0.16f, frame);
    return marker;
}

}  // namespace

Area area() {
    const upgrade_page::Frame frame;
    return {(frame.inner_left() + frame.inner_right()) / 2, frame.inner_right() - frame.inner_left()};
}

Picture picture_of(const catalogue::Ware& ware) { return pictures::named(ware.art); }

Picture melee_picture(int number) {
    constexpr float lens = 20, margin = 1.15f;
    constexpr float picture_pixels = 512;
    // The number is captured by value, so the function does not depend on this call's parameter
    // still being there when it runs.
    return pictures::photograph(Vec2(picture_pixels), [number] {
        const Mesh& mesh = melee_weapon(number).mesh;
        // Blade up and to the right, its flat towards the camera.
        const Mat4 lying = placement_matrix({}, rotation_of({0, 0, 40}) * rotation_of({0, 90, 0}));
        // Measured after the turn, so that the box fits the weapon as it lies and not as it was
        // modelled.
        const Bounds box = mesh->bounds.transformed(lying);
        const Vec3 centre = (box.min + box.max) / 2.0f, half = (box.max - box.min) / 2.0f;
        // Half the larger side over the tangent of half the lens angle is the distance at which
        // the weapon just fills the square picture; the margin adds 15 percent. Adding half.z
        // counts that distance from the nearest face instead of the middle. With halves of 0.5 and
        // 0.05 it is 0.5 / 0.176 * 1.15 + 0.05, about 3.31.
        const float distance = std::max(half.x, half.y) / std::tan(glm::radians(lens) / 2) * margin + half.z;
        return PhotoSet{.items = {{mesh, lying, rgb(0xffffff)}},
                        .eye = centre - axis::forward * distance,
                        .target = centre,
                        .field_of_view = lens};
    });
}

Lists lists_of(std::span<const catalogue::Ware> wares) {
    Lists lists;
    for (const catalogue::Ware& ware : wares) {
        lists.prices.push_back(ware.price);
        lists.names.emplace_back(ware.name);
        lists.pictures.push_back(picture_of(ware));
        // Turns the details round: a ware holds its three lines, while the lists hold, for each
        // line, the texts of all wares.
        for (std::size_t line = 0; line < lists.details.size(); ++line)
            lists.details[line].emplace_back(ware.details[line]);
    }
    return lists;
}

ShelfParts add_shelf(Object& root, const std::string& prefix, std::span<const catalogue::Ware> wares,
                     const std::string& buy_name, std::string_view heading) {
    const Area place = area();
    const float half = place.width / 2;
    ShelfParts shelf;

    Object& set = root.add_child(prefix + "set", {place.centre_x, set_parked, 0});
    shelf.set = set;
    const int count = static_cast<int>(wares.size());
    // The wares must not be empty: the count divides here, and the first ware supplies the opening
    // picture below. A width of 12 and six wares give (12 - 5 * 0.16) / 6 = 1.87 for each button,
    // with centres from -5.07 to 5.07.
    const Vec2 button_size{(place.width - button_gap * (count - 1)) / count, button_height};
    for (int item = 0; item < count; ++item) {
        const float x = -half + button_size.x / 2 + item * (button_size.x + button_gap);
        shelf.buttons.push_back(
            add_item_button(set, fmt::format("{}{}", prefix, item + 1), wares[item], {x, 0, 0}, button_size));
    }
    shelf.marker = add_marker(set, button_size);

    Object& details = root.add_child(prefix + "details", {place.centre_x, details_parked, 0});
    shelf.details = details;
    ui::panel(details, "Panel", {0, details_y, 0.3f}, {place.width, details_height});
    // The well takes 40 percent of the width until it reaches 4.2, at a width of 10.5, so a narrow
    // page keeps room for the text.
    const float well = std::min(4.2f, place.width * 0.4f);
    const float well_x = -half + 0.3f + well / 2;
    ui::panel(details, "Well", {well_x, details_y, 0.2f}, {well, details_height - 0.6f}, ui::panels::inset);
    shelf.image = ui::image(details, "Picture", {well_x, details_y, 0},
                            Vec2(std::min(well, details_height - 0.6f) - 0.3f), picture_of(wares[0]))
                      .object();

    // The text takes what the well leaves. At a width of 12 the well is centred on -3.6, the text
    // starts at -1.05 and may be 6.7 wide, which ends it 0.35 inside the panel's right edge.
    const float text_x = well_x + well / 2 + 0.45f;
    const float text_width = half - 0.35f - text_x;
    ui::label(details, "Heading", {text_x, 2.6f, 0}, std::string(heading),
              {.font = Font::title, .size = 0.34f, .color = palette::muted, .align = Align::left});
    shelf.name = ui::label(details, "Name", {text_x, 2.0f, 0}, "",
                           {.font = Font::title, .size = 0.72f, .align = Align::left, .max_width = text_width});
    ui::rectangle(details, "Rule", {text_x + 0.5f, 1.52f, 0}, {1.0f, 0.04f}, palette::amber);
    constexpr std::array line_y{1.05f, 0.5f, 0.04f};
    for (std::size_t line = 0; line < shelf.lines.size(); ++line) {
        const bool first = line == 0;
        shelf.lines[line] = ui::label(details, fmt::format("Detail{}", line + 1), {text_x, line_y[line], 0}, "",
                                      {.font = first ? Font::title : Font::body,
                                       .size = first ? 0.46f : 0.31f,
                                       .color = first ? palette::amber : palette::muted,
                                       .align = Align::left,
                                       .max_width = text_width});
    }
    const Vec2 buy_size{std::min(3.0f, text_width), 0.85f};
    Object& buy = ui::button(details, buy_name, {text_x + buy_size.x / 2, -1.05f, 0}, buy_size, "");
    // The caption is still empty here; the reference lets the shop write it.
    shelf.buy_label = buy.child("Text")->get<Text>();
    return shelf;
}

}  // namespace shop_layout
