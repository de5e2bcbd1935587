/*
 * Builds the settings panel of a menu page from `ui` widgets: a backdrop, a frame, and three
 * groups of content that share the same place in that frame. `add_settings_panel` makes the frame
 * and hands it to one builder per group, and each builder stores its group in a field of
 * `Menupage`, so that the page holds a handle to it. The settings list is left active, while the
 * help and about groups are switched off once they are built. Positions are relative to the
 * parent, and a more negative z lies nearer the viewer.
 */
#include "content/menu/menu_parts.h"
#include "menu/match3likepopups.h"
#include "menu/menupage.h"
#include "menu/settingspanel.h"

namespace menu {
namespace {

constexpr float in_front = -0.05f;
constexpr Vec2 panel_size{9.4f, 7.6f};
constexpr float hidden_y = 50;

void heading(Object& group, std::string text) {
    ui::label(group, "Heading", {0, 2.95f, in_front}, std::move(text), {.font = Font::title, .size = 0.7f});
    ui::rectangle(group, "Rule", {0, 2.45f, in_front}, {1.6f, 0.05f}, palette::amber);
}

/// A row of the settings list: its name on the left, and a switch on the right whose faces tell its state.
Object& setting_row(Object& group, float y, std::string name, std::string_view art) {
    // The object's name has to be put together before the label below moves the string away:
    // "SOUND" gives "SOUNDrow" here, and after the move `name` could no longer be relied on.
    Object& row = group.add_child(name + "row", {0, y, in_front});
    ui::panel(row, "Plate", {0, 0, 0}, {7.6f, 1.1f}, ui::panels::inset);
    ui::icon(row, art, {-3.2f, 0, in_front}, 0.5f, palette::muted);
    ui::label(row, "Name", {-2.7f, 0, in_front}, std::move(name),
              {.font = Font::bold, .size = 0.36f, .align = Align::left});
    return row;
}

/// One face of a switch, a plate that tells the state.
Object& switch_face(Object& parent, std::string name, Vec3 at, std::string text, bool on) {
    Object& face =
        ui::panel(parent, std::move(name), at, {1.9f, 0.78f}, on ? ui::panels::accent : ui::panels::raised).object();
    ui::label(face, "Text", {0, 0, in_front}, std::move(text),
              {.font = Font::title, .size = 0.42f, .color = on ? palette::night : palette::muted});
    return face;
}

void add_settings_list(Menupage& page, Object& panel) {
    Object& list = panel.add_child("Setgroup");
    page.Setgroup = list;
    heading(list, "SETTINGS");

    // The sound button is the whole switch; its faces only show the state.
    Object& sound = setting_row(list, 1.45f, "SOUND", "sound_on");
    Object& sound_switch =
        ui::panel(sound, "Soundbtn", {2.6f, 0, in_front}, {1.9f, 0.78f}, ui::panels::raised).object();
    ui::make_touchable(sound_switch, {1.9f, 0.78f});
    // Go by the text and not by the field: the face kept in `Offtext` reads ON, and the one in
    // `Ontext` reads OFF. Both lie on the same spot, so one of them has to be inactive; at the
    // start that is the OFF face.
    page.Offtext = switch_face(sound_switch, "Offtext", {0, 0, in_front}, "ON", true);
    page.Ontext = switch_face(sound_switch, "Ontext", {0, 0, in_front}, "OFF", false);
    page.Ontext->set_active(false);

    Object& alerts = setting_row(list, 0.15f, "NOTIFICATIONS", "timer");
    auto& switcher = alerts.add<Match3LikePopups>();
    // Each face of this switch is a button of its own, which turns the state over.
    switcher.Notific_on = switch_face(alerts, "Notification_On", {2.6f, 0, in_front}, "ON", true);
    switcher.Notific_off = switch_face(alerts, "Notification_Off", {2.6f, 0, in_front}, "OFF", false);
    // This has to follow the two assignments, since it reaches the faces through the fields they
    // fill.
    for (auto face : {switcher.Notific_on, switcher.Notific_off}) ui::make_touchable(*face, {1.9f, 0.78f});

    ui::button(list, "Help", {0, -1.75f, in_front}, {7.6f, 1.05f}, "HOW TO PLAY", ui::Emphasis::secondary);
}

// The members point at text without owning it, so an entry needs strings that outlive the table,
// as literals do.
struct Control {
    std::string_view art;
    const char* name;
    const char* text;
};

/// What the mission's controls do, as its HUD lays them out.
const Control controls[] = {
    {"hand", "AIM", "Drag anywhere to look round and aim."},
    {"cover_marker", "MOVE", "Tap a marker on the ground to run to that cover."},
    {"scope", "SCOPE", "Bottom left: look through the scope, and back out."},
    {"fire", "FIRE", "Bottom right: rise and shoot; hold it to keep firing."},
    {"stand", "RISE OR DUCK", "Stand to shoot over cover, duck to hide and reload."},
    {"swap", "SWAP", "Above fire: change between rifle and assault gun."},
    {"medikit", "MEDIKIT", "Top left, under your health: heal."},
    {"knife", "KNIFE AND BOMB", "Bottom middle: mark the targets in reach, then tap one to throw."},
    {"fist", "TAKE-DOWN", "Behind an unaware guard: tap the dial as its needle crosses the yellow."},
    {"pause", "PAUSE", "Top right: pause, sound, or leave for home."},
};

void add_help_page(Menupage& page, Object& panel) {
    // Adding one before halving rounds up, so an odd count puts the extra control in the left
    // column: 10 controls make 5 rows, 11 make 6. A sixth row would lie at 1.9 - 0.98 * 5 = -3.0,
    // on top of the goal line at -3.1.
    constexpr std::size_t rows = (std::size(controls) + 1) / 2;
    Object& help = panel.add_child("Helpset");
    page.Helpset = help;
    heading(help, "HOW TO PLAY");
    for (std::size_t i = 0; i < std::size(controls); ++i) {
        const Control& control = controls[i];
        // The left column is filled from top to bottom before the right one. Control 7 is past the
        // first 5, so x is 0.2, and 7 % 5 = 2 puts it in the third row, at 1.9 - 1.96 = -0.06.
        const Vec3 at{i < rows ? -4.25f : 0.2f, 1.9f - 0.98f * (i % rows), in_front};
        ui::disc(help, "Badge", at + Vec3{0.35f, 0, 0}, 0.7f, ui::panels::raised);
        // `at` already contains one `in_front`, so the icon ends up at -0.15, ahead of its badge
        // at -0.05.
        ui::icon(help, control.art, at + Vec3{0.35f, 0, 2 * in_front}, 0.38f);
        ui::label(help, "Name", at + Vec3{0.9f, 0.2f, 0}, control.name,
                  {.font = Font::bold, .size = 0.27f, .color = palette::amber, .align = Align::left});
        ui::label(help, "Text", at + Vec3{0.9f, -0.16f, 0}, control.text,
                  {.size = 0.22f, .color = palette::white, .align = Align::left, .wrap_width = 3.2f});
    }
    ui::label(help, "Goal", {0, -3.1f, in_front}, "Meet each mission's kill quota before its clock runs out.",
              {.size = 0.25f, .color = palette::muted, .wrap_width = 8.4f});
    help.set_active(false);
}

void add_about_page(Menupage& page, Object& panel) {
    Object& about = panel.add_child("ABoutset");
    page.ABoutset = about;
    heading(about, "ABOUT");
    ui::label(about, "Text", {0, 0, in_front}, "COLDBORE\nA sniper's war in 101 missions.",
              {.size = 0.34f, .color = palette::muted, .wrap_width = 8});
    about.set_active(false);
}

}  // namespace

void add_settings_panel(Menupage& page, Object& root) {
    Object& set = root.add_child("Settingspanel", {0, hidden_y, -3});
    // The component gets the same height at which the panel was just placed, so the two must
    // change together.
    set.add<Settingspanel>().Hidden_y = hidden_y;
    ui::backdrop(set, "Settingsbg", 1);
    // The frame sits 0.5 behind the close button, which hangs on `set` itself. The sound row
    // stacks row, switch, face and text, four steps of 0.05, and so comes forward to 0.3, still
    // behind the button at 0.
    Object& panel = ui::panel(set, "Settingsframe", {0, 0, 0.5f}, panel_size).object();
    ui::make_touchable(panel, panel_size);
    ui::icon_button(set, "Settingsclose", {panel_size.x / 2 - 0.55f, panel_size.y / 2 - 0.55f, 0}, 0.8f, "close");
    add_settings_list(page, panel);
    add_help_page(page, panel);
    add_about_page(page, panel);
}

}  // namespace menu
