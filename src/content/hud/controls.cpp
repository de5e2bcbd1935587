/*
 * Lays out the gauges and touch buttons of the HUD and stores them in the fields of UIcontrol.
 * Everything hangs under UIcontrolsgrp, which has to be set before either public function runs.
 * Plates at the sides are measured from the screen's edge with half_width, while the main buttons
 * take design positions through fitted, so they spread or close up with the aspect. Sizes stay the
 * same on every screen.
 */
#include "content/hud/hud_parts.h"
#include "content/ui/widgets.h"
#include "flow/hud_places.h"

namespace hud {
namespace {

constexpr float margin = 0.25f;
// The view reaches 5 units up, so a row 0.8 high with its middle at 4.35 has its top at 4.75 and
// leaves the margin of 0.25.
constexpr float top_row = 4.35f;
constexpr float row_height = 0.8f;
constexpr float bottom_row = -4.0f;
constexpr float control_z = 1;
// The camera looks from negative z, so a smaller z is nearer to it. Each step of this size puts a
// piece in front of what it lies on.
constexpr float in_front = -0.02f;

constexpr ui::PanelStyle button_face{palette::slate.with_alpha(0.62f), palette::night.with_alpha(0.72f),
                                     palette::white.with_alpha(0.6f), 0, 0.035f};
constexpr ui::PanelStyle fire_face{palette::slate.with_alpha(0.62f), palette::night.with_alpha(0.72f), palette::amber,
                                   0, 0.07f};

Object& plate(Object& group, std::string name, Vec2 at, Vec2 size) {
    return ui::panel(group, std::move(name), {at, control_z}, size, ui::panels::glass).object();
}

/// A bar that shrinks towards its left end as its x scale falls.
Object& bar(Object& parent, std::string name, std::string_view art, float y, float height, Color color) {
    constexpr float length = 3.1f, left = -1.35f;
    ui::icon(parent, art, {left - 0.32f, y, in_front}, 0.32f, color);
    // Nearly opaque, so that an empty bar reads the same against a bright sky and a dark wall.
    ui::rectangle(parent, "Track", {left + length / 2, y, in_front}, {length, height},
                  palette::slate_dark.with_alpha(0.9f));
    // Two steps forward, ahead of the track. With the pivot on the left edge, scaling x keeps that
    // end in place: at half scale the fill runs from -1.35 to 0.2.
    Sprite& fill = ui::rectangle(parent, std::move(name), {left, y, 2 * in_front}, {length, height}, color);
    fill.pivot = {0, 0.5f};
    return fill.object();
}

Text& figure(Object& parent, std::string name, Vec2 at, std::string text, Align align, float max_width) {
    return ui::label(parent, std::move(name), {at, in_front}, std::move(text),
                     {.font = Font::title, .size = 0.56f, .align = align, .max_width = max_width});
}

Object& round_button(Object& group, std::string name, Vec2 at, float diameter, std::string_view art,
                     const ui::PanelStyle& face = button_face) {
    return ui::icon_button(group, std::move(name), {at, control_z}, diameter, art, face);
}

Text& stock_badge(Object& button, float diameter) {
    // Everything on the badge follows the button's diameter: 1.35 gives a badge 0.567 across, with
    // its middle 0.513 to the right and 0.459 up.
    const float size = diameter * 0.42f;
    const Vec3 corner{diameter * 0.38f, diameter * 0.34f, in_front};
    Object& badge = ui::disc(button, "Badge", corner, size, ui::panels::accent).object();
    return ui::label(badge, "Stock", {0, 0, in_front}, "0",
                     {.font = Font::bold, .size = size * 0.68f, .color = palette::night, .max_width = size * 0.8f});
}

void add_item_buttons(UIcontrol& hud, Object& group) {
    // A sniper mission parks these two at their local y, taken as a world y: so that must lie off the screen.
    constexpr float lift = 40, diameter = 1.35f;
    // The holder's lift is taken off again in the children: their local y is -4 - 40 = -44, which
    // shows at -4 under this holder. Taken alone as a world y, -44 is far below the screen's lower
    // edge at -5.
    hud.Control = group.add_child("Control", {0, lift, 0});
    hud.Checkbomb =
        round_button(*hud.Control, "Checkbombs", {fitted(hud_x::bomb), bottom_row - lift}, diameter, "bomb");
    hud.Checkknife =
        round_button(*hud.Control, "Checkknifes", {fitted(hud_x::knife), bottom_row - lift}, diameter, "knife");
    hud.Availablebombs = stock_badge(*hud.Checkbomb, diameter);
    hud.Availableknifes = stock_badge(*hud.Checkknife, diameter);

    constexpr float medikit_diameter = 1.65f;
    hud.Medikitset = group.add_child("Medikitset", {-half_width() + margin + 0.75f, 2.85f, 0});
    // The scale covers button and badge alike, so the 1.65 button shows 1.32 wide.
    hud.Medikitset->set_local_scale({0.8f, 0.8f, 1});
    hud.Availablemedikit =
        stock_badge(round_button(*hud.Medikitset, "Medikit", {}, medikit_diameter, "medikit"), medikit_diameter);
}

}  // namespace

void add_gauges(UIcontrol& hud) {
    Object& group = *hud.UIcontrolsgrp;
    // Half the plate's width, 2, is added to the margin so that its left edge lies on the margin.
    // It is taller than the row but set 0.08 lower, which keeps its top at 4.75 with the others.
    Object& vitals = plate(group, "Vitals", {-half_width() + margin + 2, top_row - 0.08f}, {4, row_height + 0.16f});
    hud.Playerhealth = bar(vitals, "Playerhealth", "heart", 0.19f, 0.24f, palette::green);
    hud.Armorhealth = bar(vitals, "Armorhealth", "shield", -0.21f, 0.16f, rgb(0x6db7f2));

    Object& clock = plate(group, "Clock", {0, top_row}, {2.2f, row_height});
    ui::icon(clock, "timer", {-0.66f, 0.02f, in_front}, 0.44f, palette::amber);
    hud.Timertext = figure(clock, "Timertext", {-0.3f, 0}, "00:00", Align::left, 1.3f);

    // The plate's right edge lies 1.4 from the side of the screen. The pause button takes up 0.25
    // to 1.21 of that, so the two do not touch.
    Object& kills = plate(group, "Kills", {half_width() - margin - 2.35f, top_row}, {2.4f, row_height});
    ui::icon(kills, "skull", {-0.78f, 0, in_front}, 0.46f, palette::amber);
    // The quota is aligned right and the kills left, so that both grow away from the slash and it
    // stays put as digits are added.
    hud.Totalenemies = figure(kills, "Totalenemies", {0.14f, 0.1f}, "0", Align::right, 0.6f);
    hud.Noofenemieskilled = figure(kills, "Noofenemieskilled", {0.24f, 0.1f}, "/ 0", Align::left, 0.8f);
    ui::label(kills, "Legend", {0.26f, -0.24f, in_front}, "QUOTA / KILLS",
              {.font = Font::bold, .size = 0.19f, .color = palette::muted});

    // The display stays the same distance from the swap button on every screen.
    Object& ammunition = group.add_child("Bulletset", {fitted(hud_x::ammunition), -1.45f, 0});
    // fitted only multiplies, so the parent's x and this one add up to fitted(hud_x::swap) - 1.8.
    // The plate's right edge is then 0.8 from the middle of the swap button, whose radius is
    // 0.675.
    Object& rounds = plate(ammunition, "Rounds", {fitted(hud_x::swap - hud_x::ammunition) - 1.8f, 0}, {2, row_height});
    ui::icon(rounds, "bullets", {-0.6f, 0, in_front}, 0.44f, palette::amber);
    hud.Noofbullets = figure(rounds, "Noofbullets", {0.28f, 0}, "0", Align::centre, 1.15f);
}

void add_buttons(UIcontrol& hud) {
    Object& group = *hud.UIcontrolsgrp;
    hud.Firebtn = round_button(group, "Fire", {fitted(hud_x::fire), -3.55f}, 2.3f, "fire", fire_face);
    hud.Zoombtn = round_button(group, "Zoom", {fitted(hud_x::zoom), -3.55f}, 2.05f, "scope");
    hud.Dockbtn = round_button(group, "Dock", {fitted(hud_x::dock), bottom_row + 0.1f}, 1.6f, "stand");
    hud.Swapbtn = round_button(group, "Swap", {fitted(hud_x::swap), -1.45f}, 1.35f, "swap");
    // Placed from the screen's edge, unlike the four above, and not kept in a field of hud.
    round_button(group, "Pausebutton", {half_width() - margin - 0.48f, top_row - 0.03f}, 0.96f, "pause");
    add_item_buttons(hud, group);
}

}  // namespace hud
