#pragma once

// What the builders of the upgrade page share: its measures and the pieces that it repeats.

#include <string>

#include "content/ui/widgets.h"
#include "platform/render/picture.h"

class Upgradepage;
class Currentupgradespage;

namespace upgrade_page {

/// Half the page's height; its camera is orthographic. The page is laid out for 16:9 and fitted to the screen.
constexpr float half_height = 4;
constexpr float design_aspect = 16.0f / 9.0f;

/// A design x moved in proportion to the screen's width, as the page's transitions move their targets.
float fitted(float design_x);
/// Half the screen's width, in page units.
float half_width();

// Where things stand. Panels slide between these; the side buttons and highlight run along the left edge.
namespace place {
constexpr float side_x = -6;
constexpr float back_x = -6.26f;
constexpr float parked_x = -30;
constexpr float top_y = 3.6f;
constexpr float bars_out_y = 10;
constexpr float slot_row_y = -3;
constexpr float details_y = 0.09f;
constexpr float guns_y = 0.6f;
constexpr float cells_x = 0.35f;
constexpr float closed_details_y = -10;
constexpr float closed_row_y = -5;
constexpr float closed_cells_x = 15;
constexpr float closed_guns_y = 10;
/// The side buttons, from the top.
constexpr float sniper_row = 2.25f, assault_row = 1.369f, melee_row = 0.44f, armor_row = -0.45f, equipment_row = -1.35f;
constexpr float loadout_row = -2.25f;
constexpr Vec2 side_button{1.5f, 0.76f};
}  // namespace place

/// The framed part of the page right of the side buttons and under the top bar, where the gun sections and the shops
/// show. What stands inside keeps `margin` clear of the frame's line.
struct Frame {
    float left = fitted(place::side_x) + place::side_button.x / 2 + 0.25f;
    float right = half_width() - 0.07f;
    static constexpr float bottom = -3.85f, top = 3.05f;
    static constexpr float margin = 0.13f;
    float inner_left() const { return left + margin; }
    float inner_right() const { return right - margin; }
};

/// A picture of one gun, lying with its muzzle to the right, by weapon number.
Picture gun_picture(int number);

void add_gun_sections(Object& page_root, Upgradepage& page);
/// The divider under the gun's name, which belongs to the section view.
void add_divider(Object& section_view, Upgradepage& page);
void add_summary(Object& page_root, Upgradepage& page, Currentupgradespage& summary);

/// A touchable card with a title, like the side buttons and the summary's tiles.
Object& card(Object& parent, std::string name, Vec3 at, Vec2 size, std::string_view art, std::string title);

}  // namespace upgrade_page
