/*
 * Builds the page for a failed mission under Failgroup, which must already be set, and stores the
 * parts that change later in the Checklevelstatus. It mirrors the complete page, but its left well
 * shows the objective with a stamp over it, its four rows have no stars, and three buttons offer
 * the ways on. The left well hangs on the frame and the skip offer on its button, so those two are
 * placed relative to their parents.
 */
#include "content/results/result_parts.h"

namespace {

using namespace results_layout;
using namespace results_page;

// Page height of the offer, midway between the well's bottom at -2.4 and the top of the buttons at
// -2.85.
constexpr float skip_offer_y = -2.63f;

}  // namespace

void add_fail_page(Checklevelstatus& status) {
    Object& group = *status.Failgroup;
    Object& frame_shown = frame(group, "FBg").object();
    status.FBg = frame_shown;
    status.FCompletetext = title(group, "FCompletetext", "MISSION FAILED", palette::red);
    std::tie(status.FMr1, status.FMr2) = title_marks(group, "FMr1", "FMr2", palette::red);

    // The left well, part of the frame: the mission's objective, stamped as still open.
    Object& objective =
        ui::panel(frame_shown, "Objective", {-well_x, well_y - frame_at.y, -0.2f}, well_size, ui::panels::inset)
            .object();
    // The light is 0.2 narrower than the well and ends 0.1 above its bottom, so the inset border
    // stays visible.
    ui::gradient(objective, "Light", {0, -0.55f, in_front}, {well_size.x - 0.2f, 2.8f},
                 palette::steel.with_alpha(0.45f), palette::steel.with_alpha(0));
    // Starts without a picture. Its 3.3 by 3.85 size has the same 6:7 shape as the 360 by 420
    // portraits, which therefore fit without stretching.
    status.FCharacter = ui::image(group, "FCharacter", {-well_x, well_y + 0.05f, 0.1f}, {3.3f, 3.85f}, {});
    Object& pending = ui::image(group, "Fpendingimg", {-well_x + 1.2f, well_y - 1.15f, -0.2f}, Vec2(1.7f),
                                pictures::named("result_stamp_pending"))
                          .object();
    // Tilts the stamp 12 degrees about z. Its depth of -0.2 keeps it in front of the character at
    // 0.1.
    pending.set_local_angles({0, 0, 12});
    status.Fpendingimg = pending;

    // The right well: how it went.
    status.FShowbg = well(group, "FShowbg", well_x).object();
    status.FStatisticstitle = heading(group, "FStatisticstitle", {well_x, heading_y, in_front}, "STATISTICS");
    // No star names are given, so each row's star stays empty and the ties below leave it out.
    const StatRow rows[] = {
        stat_row(group, 0, {"FPatch1", "FHeadshottext", "FAssignheadshottext"}, "HEADSHOTS"),
        stat_row(group, 1, {"FPatch2", "FKilledtext", "FAssignkilledtext"}, "ENEMIES KILLED"),
        stat_row(group, 2, {"FPatch3", "FDurationtext", "FAssigndurationtext"}, "TIME LEFT"),
        stat_row(group, 3, {"FPatch4", "FAccuracytext", "FAssignaccuracytext"}, "ACCURACY"),
    };
    std::tie(status.FPatch1, status.FHeadshottext, status.FAssignheadshottext) =
        std::tie(rows[0].patch, rows[0].caption, rows[0].value);
    std::tie(status.FPatch2, status.FKilledtext, status.FAssignkilledtext) =
        std::tie(rows[1].patch, rows[1].caption, rows[1].value);
    std::tie(status.FPatch3, status.FDurationtext, status.FAssigndurationtext) =
        std::tie(rows[2].patch, rows[2].caption, rows[2].value);
    std::tie(status.FPatch4, status.FAccuracytext, status.FAssignaccuracytext) =
        std::tie(rows[3].patch, rows[3].caption, rows[3].value);
    status.Fmissiontext = ui::label(group, "Fmissiontext", {well_x, -2.05f, in_front}, "Regroup, re-arm, try again.",
                                    {.size = 0.28f, .color = palette::muted})
                              .object();

    // Three buttons 2.9 wide, 3.3 apart, leave gaps of 0.4 and stay inside the frame's half width
    // of 5.1.
    status.Fquit = ui::button(group, "Quit", {-3.3f, button_y, 0}, button_size, "MAIN MENU", ui::Emphasis::secondary);
    status.Fskip = ui::button(group, "Skip", {0, button_y, 0}, button_size, "SKIP", ui::Emphasis::secondary);
    // A child of the skip button, so the page height is turned into an offset from it: -2.63 + 3.3
    // = 0.67 above its middle.
    status.Assignamounttoskip = ui::label(*status.Fskip, "Offer", {0, skip_offer_y - button_y, in_front}, "",
                                          {.size = 0.27f, .color = palette::amber});
    status.FContinue = ui::button(group, "FContinue", {3.3f, button_y, 0}, button_size, "CONTINUE");
}
