/*
 * Draws the pieces that the complete page and the fail page have in common, so that both keep the
 * same layout. Each function adds its piece to the given group and returns it for the caller to
 * store in the Checklevelstatus. Depths run from the frame at 0.5 through the wells at 0.3 and the
 * row strips at 0.2 to the text at -0.1, smaller being nearer.
 */
#include "content/results/result_parts.h"
#include "content/results/result_titles.h"

namespace results_page {
namespace {

using results_layout::in_front;

constexpr float title_y = 2.45f;
// The first row's middle; its strip reaches up to 0.87, under the heading at 1.25.
constexpr float row_top = 0.6f;
// Strips are 0.54 high, so this step leaves a gap of 0.11 between them.
constexpr float row_step = 0.65f;

}  // namespace

Sprite& frame(Object& group, std::string name) { return ui::panel(group, std::move(name), frame_at, frame_size); }

Object& title(Object& group, std::string name, std::string text, Color accent) {
    Object& shown =
        ui::label(group, std::move(name), {0, title_y, 0}, std::move(text), {.font = Font::title, .size = 0.78f})
            .object();
    shown.get<Text>()->letter_spacing = 0.1f;
    // A child of the title, so it moves with it. It lands at 2.45 - 0.55 = 1.9, above the wells,
    // whose top is 1.7.
    ui::label(shown, "Level", {0, -0.55f, 0}, result_titles::level_line(),
              {.font = Font::bold, .size = 0.28f, .color = accent});
    return shown;
}

// Each mark covers 3.1 to 4.2 on its side of the middle, within the frame's half width of 5.1.
std::pair<Ref<Object>, Ref<Object>> title_marks(Object& group, std::string first, std::string second, Color accent) {
    constexpr Vec2 size{1.1f, 0.06f};
    constexpr float x = 3.65f;  // clear of the longest title
    Object& left = ui::rectangle(group, std::move(first), {-x, title_y, 0}, size, accent).object();
    Object& right = ui::rectangle(group, std::move(second), {x, title_y, 0}, size, accent).object();
    return {left, right};
}

Sprite& well(Object& group, std::string name, float x) {
    return ui::panel(group, std::move(name), {x, well_y, 0.3f}, well_size, ui::panels::inset);
}

Object& heading(Object& group, std::string name, Vec3 at, std::string text) {
    return ui::label(group, std::move(name), at, std::move(text),
                     {.font = Font::title, .size = 0.42f, .color = palette::muted})
        .object();
}

StatRow stat_row(Object& group, int row, const RowNames& names, std::string caption) {
    // The row number isn't checked; row 5 would lie at -2.65, below the well's bottom.
    const float y = row_top - row * row_step;
    const ui::PanelStyle strip{palette::slate_light.with_alpha(0.55f), palette::slate.with_alpha(0.55f),
                               palette::slate_light, 0.08f, 0.015f};
    StatRow made;
    made.patch = ui::panel(group, names.patch, {well_x, y, 0.2f}, {4.2f, 0.54f}, strip).object();
    // A row without a star starts its caption where the star would stand.
    const float caption_x = well_x - (names.star.empty() ? 1.85f : 1.55f);
    made.caption = ui::label(group, names.caption, {caption_x, y, in_front}, std::move(caption),
                             {.font = Font::bold, .size = 0.28f, .color = palette::muted, .align = Align::left})
                       .object();
    made.value = ui::label(group, names.value, {well_x + 1.95f, y, in_front}, "0",
                           {.font = Font::title, .size = 0.42f, .align = Align::right, .max_width = 1.8f});
    // The value is already set here; only the star stays an empty reference.
    if (names.star.empty()) return made;
    made.star = ui::icon(group, "result_star", {well_x - 1.8f, y, in_front}, 0.36f, palette::amber).object();
    // The icon call takes the picture's name, so the object gets its own name afterwards.
    made.star->name = names.star;
    return made;
}

}  // namespace results_page
