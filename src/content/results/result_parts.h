#pragma once

#include "content/ui/widgets.h"
#include "platform/list.h"
#include "platform/render/picture.h"
#include "results/checklevelstatus.h"

/// The result scene's camera sees this much above and below its middle; the pages are laid out for a screen
/// of the design shape, and the cash display slides in to an x that follows the real shape.
namespace results_layout {

constexpr float half_height = 4;
inline const Vec2 design_resolution{1200, 800};
/// Where the cash display waits before it slides in.
constexpr float cash_parked_x = 14;
constexpr float cash_y = 3.45f;

/// The world z of the layers, the nearest first.
constexpr float cash_z = -1;
constexpr float victory_z = 0;
constexpr float shield_z = 0.5f;
constexpr float page_z = 2;
constexpr float backdrop_z = 6;
/// Just in front of what it is put on.
constexpr float in_front = -0.1f;

}  // namespace results_layout

/// The pictures of the result scene.
namespace results_art {

/// By mission slot, 25 of them: who or what each kind of mission is about.
List<Picture> objective_pictures();
/// A gun seen from the side, its muzzle to the right or to the left.
Picture gun_side(int number, bool muzzle_right);
/// Eliminated, rescued, defused, destroyed.
List<Picture> stamps();
/// By theme number, 0 (the tutorials) to 5.
List<Picture> theme_views();

}  // namespace results_art

void add_victory_overlay(Checklevelstatus& status);
void add_complete_page(Checklevelstatus& status);
void add_fail_page(Checklevelstatus& status);

/// What the complete page and the fail page share: a frame, a title, two wells and rows of statistics.
namespace results_page {

/// The big panel behind a page.
inline constexpr Vec3 frame_at{0, -0.15f, 0.5f};
inline constexpr Vec2 frame_size{10.2f, 6.3f};
/// The two wells side by side, and the top of what they hold.
inline constexpr float well_x = 2.5f;
inline constexpr float well_y = -0.35f;
inline constexpr Vec2 well_size{4.5f, 4.1f};
inline constexpr float heading_y = 1.25f;
/// The buttons straddle the frame's bottom edge.
inline constexpr float button_y = -3.3f;
inline constexpr Vec2 button_size{2.9f, 0.9f};

Sprite& frame(Object& group, std::string name);
/// The page's title, with the level under it.
Object& title(Object& group, std::string name, std::string text, Color accent);
/// Two short rules either side of the title.
std::pair<Ref<Object>, Ref<Object>> title_marks(Object& group, std::string first, std::string second, Color accent);
Sprite& well(Object& group, std::string name, float x);
Object& heading(Object& group, std::string name, Vec3 at, std::string text);

struct StatRow {
    Ref<Object> patch, caption, star;
    Ref<Text> value;
};
/// The names of a row's objects; a row with no star name has no star.
struct RowNames {
    std::string patch, caption, value, star{};
};
/// A row of the statistics well, counted from the top.
StatRow stat_row(Object& group, int row, const RowNames& names, std::string caption);

}  // namespace results_page
