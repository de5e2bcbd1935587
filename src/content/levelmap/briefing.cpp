/*
 * Builds the briefing popup for a chosen level: the place and its two enemies on the left, the
 * goal, reward, guns and buttons on the right, and a window between them. The parts that depend on
 * the level start empty. Their texts and pictures go into lists on the same Levelselection that
 * receives the references to the objects, so whoever shows a level can copy from one to the other.
 * build_briefing runs the steps and sets the layer once both panels exist.
 */
#include <fmt/core.h>

#include <cmath>

#include "content/levelmap/briefing_tables.h"
#include "content/levelmap/map_art.h"
#include "content/levelmap/map_parts.h"
#include "content/levelmap/map_photos.h"
#include "content/levelmap/map_terrain.h"
#include "content/missions/layout.h"
#include "content/results/level_rewards.h"
#include "content/ui/widgets.h"
#include "flow/game_layers.h"
#include "levelmap/levelselection.h"
#include "platform/scene/scenes.h"

namespace {

// The window onto the chosen level, and the panels on either side of it.
constexpr float window_radius = 1.3f;
constexpr Vec2 panel_size{3.5f, 5.6f};
constexpr float panel_gap = 1.55f;
// The middles of the panels come to -1.55 - 1.75 = -3.3 and 3.3, so the panels reach from 1.55 to
// 5.05 on either side. The gap must stay larger than window_radius to keep them off the window.
constexpr float left_x = -panel_gap - panel_size.x / 2;
constexpr float right_x = panel_gap + panel_size.x / 2;
constexpr float panel_left = panel_gap + 0.3f;  ///< where the texts of a panel begin, from the middle
constexpr float header_y = 2.3f;
// Used both to place the portraits and to fill the position lists, so the two agree. The x values
// come to -4.15 and -2.45.
constexpr Vec3 first_enemy{left_x - 0.85f, -1.5f, 0};
constexpr Vec3 second_enemy{left_x + 0.85f, -1.5f, 0};

constexpr ui::LabelStyle caption{.font = Font::title, .size = 0.3f, .color = palette::muted, .align = Align::left};

/// Dollars in plain digits, as every cash figure of the game reads.
std::string cash_text(float amount) { return "$" + std::to_string(std::lround(amount)); }

/// The briefing's tables, for all 101 levels and every place in the cycles.
void fill_tables(Levelselection& map) {
    // Rows count from 0 and levels from 1, hence row + 1. Every list here is appended to, so
    // filling the same map twice would double its entries.
    for (int row = 0; row < 25; ++row) {
        const MissionBrief& brief = mission_brief(row);
        const Layout* layout = layout_for_level(row + 1);
        // A level without a layout has a null pointer and takes the theme of its brief. The name
        // and the picture below use the same theme, so they can't disagree.
        const int theme = layout ? layout->theme : brief.theme;
        map.Selectedtheme.push_back(static_cast<float>(theme));
        map.Assignlocationname.push_back(std::string(place_name(theme)));
        map.Assignlocationicon.push_back(place_picture(theme));
        map.Assingememyicon1.push_back(portrait(brief.first));
        map.Assingenemyicon2.push_back(portrait(brief.second));
        map.Enemyiconpositions1.push_back(first_enemy);
        map.Enemyiconpositions2.push_back(second_enemy);
    }
    for (const LevelReward& row : level_rewards()) map.Assignrewardamount.push_back(cash_text(row.reward));
    // Starts at level 1, so the texts of level n end up at index n - 1.
    for (int level = 1; level <= 50; ++level) {
        map.Assignkilltext.push_back(kill_text_of(level));
        map.Assignfindtext.push_back(find_text_of(level));
    }
}

Object& portrait_frame(Object& parent, const char* name, Vec3 at) {
    Object& frame = parent.add_child(name, at);
    // The sprite has no picture yet. The panel behind it is 0.05 larger each way and shows as a
    // border of 0.025.
    frame.add<Sprite>(Picture{}, Vec2(1.5f, 1.7f));
    ui::panel(frame, "Frame", {0, 0, 0.02f}, {1.55f, 1.75f}, ui::panels::inset);
    return frame;
}

void build_left_panel(Levelselection& map, Object& popup) {
    // -panel_left - panel_size.x is -5.35, which is 0.3 beyond the panel's outer edge at -5.05.
    // The added 0.45 puts the emblem's middle at -4.9.
    Object& emblem =
        ui::disc(popup, "Locationicon", {-panel_left - panel_size.x + 0.45f, header_y, 0}, 0.5f, ui::panels::accent)
            .object();
    ui::icon(emblem, "map_target", {0, 0, -0.01f}, 0.32f, palette::night);
    map.Locationicon = emblem;
    map.Locationtext2 = ui::label(popup, "Locationtext2", {-panel_left - panel_size.x + 0.85f, header_y, 0}, "",
                                  {.font = Font::title, .size = 0.42f, .align = Align::left, .max_width = 2.6f});
    Object& place = popup.add_child("Location", {left_x, 0.95f, 0});
    place.add<Sprite>(Picture{}, Vec2(3.1f, 1.73f));
    ui::panel(place, "Frame", {0, 0, 0.02f}, {3.18f, 1.81f}, ui::panels::inset);
    // Measured from the middle of the picture: y is 0.95 - 1.25 = -0.3, between the picture's
    // lower edge at 0.085 and the tops of the portraits near -0.65.
    ui::label(place, "Caption", {-1.55f, -1.25f, 0}, "ENEMIES", caption);
    map.Location = place;
    map.Character1 = portrait_frame(popup, "Character1", first_enemy);
    map.Character2 = portrait_frame(popup, "Character2", second_enemy);
}

void build_right_panel(Levelselection& map, Object& popup) {
    const float text_left = panel_left;
    Object& skill = ui::icon(popup, "skull", {text_left + 0.15f, header_y, 0}, 0.38f, palette::amber).object();
    skill.name = "Skillicon";
    // A child of the icon, so the two move together.
    ui::label(skill, "Caption", {0.35f, 0, 0}, "MISSION", {.font = Font::title, .size = 0.42f, .align = Align::left});
    map.Skillicon = skill;
    map.Popupclosebtn = ui::icon_button(popup, "Popclose", {panel_gap + panel_size.x - 0.4f, header_y, 0}, 0.55f,
                                        "close", ui::panels::raised);

    // Anchored at its top, so a longer goal grows downwards from 1.85 towards the well, whose
    // upper edge is at 0.27 + 0.61 = 0.88.
    map.Killtarget = ui::label(popup, "Killtarget", {text_left, 1.85f, 0}, "",
                               {.font = Font::bold,
                                .size = 0.27f,
                                .color = palette::amber,
                                .align = Align::left,
                                .anchor = Anchor::top,
                                .wrap_width = 2.9f});
    // The goal runs to three lines at most; the well of the details starts below its third.
    map.Textbg = ui::panel(popup, "Textbg", {right_x, 0.27f, 0.02f}, {3.15f, 1.22f}, ui::panels::inset).object();
    // Starts 0.08 below the upper edge of the well and, at z 0, just in front of it.
    map.Findtext = ui::label(
        popup, "Findtext", {text_left + 0.05f, 0.8f, 0}, "",
        {.size = 0.23f, .color = palette::white, .align = Align::left, .anchor = Anchor::top, .wrap_width = 2.85f});

    Object& cash = ui::icon(popup, "cash", {text_left + 0.15f, -0.6f, 0}, 0.34f, palette::green).object();
    cash.name = "Cashicon";
    map.Cashicon = cash;
    map.Rewardtext = ui::label(popup, "Rewardtext", {text_left + 0.45f, -0.6f, 0}, "REWARD", caption);
    map.Cashtext = ui::label(popup, "Cashtext", {panel_gap + panel_size.x - 0.25f, -0.6f, 0}, "",
                             {.font = Font::title, .size = 0.4f, .align = Align::right});

    // The guns stand at x 2.5 and 4.1. At a width of 1.55 that leaves 0.05 between them, so a
    // wider picture needs a larger offset, also for the upgrade buttons below.
    const auto gun = [&](const char* name, float x, int weapon) {
        Sprite& picture = ui::image(popup, name, {x, -1.2f, 0}, {1.55f, 0.59f}, gun_photo(weapon));
        return Ref<Object>(picture.object());
    };
    map.Snipergun = gun("Snipergun", right_x - 0.8f, 7);
    map.Assaultgun = gun("Assaultgun", right_x + 0.8f, 1);
    map.Upgradebtn1 = ui::button(popup, "Upgradesniper", {right_x - 0.8f, -1.8f, 0}, {1.5f, 0.42f}, "UPGRADE",
                                 ui::Emphasis::secondary);
    map.Upgradebbtn2 = ui::button(popup, "Upgradeassault", {right_x + 0.8f, -1.8f, 0}, {1.5f, 0.42f}, "UPGRADE",
                                  ui::Emphasis::secondary);
    // As wide as the two upgrade buttons together with their gap: both rows run from 1.75 to 4.85.
    map.Playbtn = ui::button(popup, "Play", {right_x, -2.45f, 0}, {3.1f, 0.56f}, "PLAY");
}

}  // namespace

void build_briefing(Levelselection& map, float z) {
    // Built 20 units up; its backdrop is 10 high, so the lowest edge is at 15, well above the
    // middle.
    Object& popup = scenes::create("Levelselpopupobj", {0, 20, z});
    map.Levelselpopupobj = popup;
    // The picture is drawn from the same radius, panel size and gap that place the parts, so
    // changing those constants moves both.
    Object& backdrop =
        ui::image(popup, "Bg", {0, 0, 0.3f}, {20, 10}, briefing_backdrop(window_radius, panel_size, panel_gap))
            .object();
    // Makes the whole backdrop take touches, including the places between the buttons.
    ui::make_touchable(backdrop, {20, 10});
    map.Bg = backdrop;
    build_left_panel(map, popup);
    build_right_panel(map, popup);
    // Has to follow both builders, since it reaches the objects that are in the tree at this
    // moment.
    popup.set_tree_layer(layer::level_map);
    fill_tables(map);
}
