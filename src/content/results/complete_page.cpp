/*
 * Builds the page for a completed mission under Completegroup, which must already be set, and
 * stores each part that changes later in the Checklevelstatus. The left well holds the reward and
 * bonus, the right well five rows of statistics. The shared page kit draws the frame, title, wells
 * and rows, and the helpers here add the cash plates and their sums. Figures start as "0" and are
 * only placed here, not worked out.
 */
#include "content/results/result_parts.h"

namespace {

using namespace results_layout;
using namespace results_page;

/// A plate that holds a sum of cash, with its icon; the sum itself is a label beside it, which does not bounce.
Ref<Object> cash_plate(Object& group, std::string name, float y, std::string_view art) {
    // The plate's depth of 0.2 puts it just in front of the well at 0.3. The icon is its child, so
    // it moves and scales with the plate.
    Object& plate = ui::panel(group, std::move(name), {-well_x, y, 0.2f}, {3.9f, 0.95f}, ui::panels::raised).object();
    ui::icon(plate, art, {-1.45f, 0, in_front}, 0.46f, palette::amber);
    return plate;
}

Ref<Text> cash_sum(Object& group, std::string name, float y) {
    return ui::label(
        group, std::move(name), {-well_x + 1.6f, y, in_front}, "0",
        {.font = Font::title, .size = 0.62f, .color = palette::amber, .align = Align::right, .max_width = 2.6f});
}

}  // namespace

void add_complete_page(Checklevelstatus& status) {
    Object& group = *status.Completegroup;
    status.Bg = frame(group, "Bg").object();
    status.Completetext = title(group, "Completetext", "MISSION COMPLETE", palette::amber);
    std::tie(status.Mr1, status.Mr2) = title_marks(group, "Mr1", "Mr2", palette::amber);

    // The left well: what the mission paid.
    status.Pop2 = well(group, "Pop2", -well_x).object();
    status.Rewardstitle = heading(group, "Rewardstitle", {-well_x, heading_y, in_front}, "REWARD");
    status.Reward = cash_plate(group, "Reward", 0.5f, "cash");
    status.Assignrewardtext = cash_sum(group, "Assignrewardtext", 0.5f);
    status.Bonustitle = heading(group, "Bonustitle", {-well_x, -0.4f, in_front}, "BONUS");
    status.Bonus = cash_plate(group, "Bonus", -1.15f, "result_star");
    status.Assignbonustext = cash_sum(group, "Assignbonustext", -1.15f);
    status.Missiontext = ui::label(group, "Missiontext", {-well_x, -2.05f, in_front}, "Paid into your account.",
                                   {.size = 0.28f, .color = palette::muted})
                             .object();

    // The right well: how it went.
    status.Showbg = well(group, "Showbg", well_x).object();
    status.Statisticstitle = heading(group, "Statisticstitle", {well_x, heading_y, in_front}, "STATISTICS");
    // The second argument sets the height: row 0 lies at 0.6 and row 4 at -2.0, the last that fits
    // above the well's bottom at -2.4. Go by the captions, not the member names: Durationtext
    // reads TIME LEFT and Accuracytext reads SCORE.
    const StatRow rows[] = {
        stat_row(group, 0, {"Patch1", "Headshottext", "Assignheadshottext", "Headshotstar"}, "HEADSHOTS"),
        stat_row(group, 1, {"Patch2", "Killedtext", "Assignkilledtext", "Killedstar"}, "ENEMIES KILLED"),
        stat_row(group, 2, {"Patch3", "Durationtext", "Assigndurationtext", "Durationstar"}, "TIME LEFT"),
        stat_row(group, 3, {"Patch4", "Accuracytext", "Assignaccuracytext", "Accuracystar"}, "SCORE"),
        stat_row(group, 4, {"Patch5", "Timebonustext", "Assigntimebonustext", "Timebonusstar"}, "TIME BONUS"),
    };
    // Both ties must list patch, caption, value, star in the same order. Patch, caption and star
    // share one type, so swapping two of them would still compile and fill the wrong fields.
    std::tie(status.Patch1, status.Headshottext, status.Assignheadshottext, status.Headshotstar) =
        std::tie(rows[0].patch, rows[0].caption, rows[0].value, rows[0].star);
    std::tie(status.Patch2, status.Killedtext, status.Assignkilledtext, status.Killedstar) =
        std::tie(rows[1].patch, rows[1].caption, rows[1].value, rows[1].star);
    std::tie(status.Patch3, status.Durationtext, status.Assigndurationtext, status.Durationstar) =
        std::tie(rows[2].patch, rows[2].caption, rows[2].value, rows[2].star);
    std::tie(status.Patch4, status.Accuracytext, status.Assignaccuracytext, status.Accuracystar) =
        std::tie(rows[3].patch, rows[3].caption, rows[3].value, rows[3].star);
    std::tie(status.Patch5, status.Timebonustext, status.Assigntimebonustext, status.Timebonusstar) =
        std::tie(rows[4].patch, rows[4].caption, rows[4].value, rows[4].star);

    status.Continue = ui::button(group, "Continue", {0, button_y, 0}, {3.6f, 0.9f}, "CONTINUE");
}
