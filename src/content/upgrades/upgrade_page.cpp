/*
 * Builds the upgrade page out of view: a camera that draws the page's own layer, the top bar, the
 * side buttons, the gun sections and the loadout summary. The bars and buttons made here wait left
 * of the screen, above it or fully transparent, and references to them go into the page component,
 * which sits on the camera's object. The order in build_upgrade_page matters, because the summary
 * reads the background, buttons and gun sections that the earlier steps stored in the page.
 */
#include "content/upgrades/upgrade_page.h"

#include <algorithm>

#include "content/guns/guns.h"
#include "content/upgrades/page_parts.h"
#include "flow/game_layers.h"
#include "flow/uiresolutionset.h"
#include "levelmap/updatelives.h"
#include "platform/device/settings.h"
#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/scene/scenes.h"
#include "shops/currentupgradespage.h"
#include "upgrades/upgradepage.h"

namespace upgrade_page {

// Both aspects go through the same rounding, so on a 16:9 screen the factor is 1 and 5.2 stays
// 5.2. `half_width` uses the unrounded aspect, so the two need not scale exactly alike.
float fitted(float design_x) {
    return design_x * UIResolutionSet::rounded_aspect(screen::aspect()) /
           UIResolutionSet::rounded_aspect(design_aspect);
}

float half_width() { return half_height * screen::aspect(); }

Object& card(Object& parent, std::string name, Vec3 at, Vec2 size, std::string_view art, std::string title) {
    Object& face = ui::panel(parent, std::move(name), at, size, ui::panels::raised).object();
    ui::make_touchable(face, size);
    // The height sets the sizes up to a cap: a side button 0.76 high gets an icon of 0.38, while a
    // card 1 high would get 0.5 and is held to 0.42.
    const float icon_size = std::min(size.y * 0.5f, 0.42f);
    ui::icon(face, art, {0, size.y * 0.12f, -0.01f}, icon_size, palette::amber);
    ui::label(face, "Title", {0, -size.y * 0.3f, -0.01f}, std::move(title),
              {.font = Font::title, .size = std::min(size.y * 0.26f, 0.3f), .max_width = size.x * 0.9f});
    return face;
}

namespace {

/// Over the main menu, under the shops and popups.
constexpr float page_depth = 20;
constexpr Vec3 camera_place{0, 0, -10};

struct SideButton {
    const char* name;
    const char* art;
    const char* title;
    float row;
    // The member of the page that receives the button, so that one loop can fill a different field
    // for each row.
    Ref<Object> Upgradepage::*field;
};

constexpr SideButton side_buttons[]{
    {"Sniperbtn", "upgrade_rifle", "RIFLES", place::sniper_row, &Upgradepage::Sniperbtn},
    {"Assaultbtn", "upgrade_carbine", "ASSAULT", place::assault_row, &Upgradepage::Assaultbtn},
    {"Meleebtn", "fist", "MELEE", place::melee_row, &Upgradepage::Meleebtn},
    {"Bodyarmor", "shield", "ARMOR", place::armor_row, &Upgradepage::Bodyarmorbtn},
    {"Equipmentbtn", "upgrade_pack", "PACKS", place::equipment_row, &Upgradepage::Equipbtn},
    {"Currentupgrades", "upgrade_loadout", "LOADOUT", place::loadout_row, &Upgradepage::Currentupgrades},
};

void add_side_column(Object& root, Upgradepage& page) {
    for (const SideButton& side : side_buttons) {
        // Parked at x -30, far outside the left edge, which is at -7.11 on a 16:9 screen.
        Object& button =
            card(root, side.name, {place::parked_x, side.row, 0}, place::side_button, side.art, side.title);
        page.*side.field = button;
    }
    // A frame in front of the chosen button, which lets it show through.
    Object& highlight = ui::image(root, "Clickedbtn", {place::parked_x, 2.03f, -0.5f}, place::side_button + 0.12f,
                                  pictures::named("upgrade_highlight"))
                            .object();
    page.Clickedbtn = highlight;
}

void add_top_bar(Object& root, Upgradepage& page) {
    // Half a unit wider than the screen on each side. The picture is empty until add_summary sets
    // the loadout backdrop.
    Sprite& bg = ui::image(root, "Bg", {0, 0, 6}, {2 * half_width() + 1, 2 * half_height + 0.2f}, {});
    page.Bg = bg.object();
    Object& strip = ui::gradient(bg.object(), "Topstrip", {0, place::top_y, -0.5f}, {2 * half_width() + 1, 0.9f},
                                 palette::night.with_alpha(0.9f), palette::night.with_alpha(0.55f))
                        .object();
    ui::label(
        strip, "Title", {fitted(place::back_x) + 0.65f, 0, -0.1f}, "LOADOUT",
        {.font = Font::title, .size = 0.5f, .color = palette::white, .align = Align::left, .anchor = Anchor::middle});
    // Clear of the level plate, which comes nearer the middle on a narrow screen.
    constexpr float level_x = -1.6f, level_plate = 1.8f, cash_icon = 0.42f, cash_icon_x = -0.38f;
    // The icon hangs left of the text's origin, so the text must start far enough right for the
    // icon to clear the plate by 0.2. At 16:9 that takes 0.09 and the design's 0.4 wins; with
    // positions scaled by 0.75 it takes 0.49, which beats 0.3.
    const float cash_x = std::max(fitted(0.4f), fitted(level_x) + level_plate / 2 + 0.2f + cash_icon / 2 - cash_icon_x);
    Text& cash = ui::label(strip, "Cash", {cash_x, 0, -0.1f}, "0",
                           {.font = Font::title, .size = 0.46f, .color = palette::white, .align = Align::left});
    ui::icon(cash.object(), "cash", {cash_icon_x, 0, 0}, cash_icon, palette::green);
    page.Totalcash = cash;
    // This must follow the last part added under the background: a later one would keep its own
    // alpha and show at once.
    for (auto drawn : bg.object().all_in_tree<Drawable>()) drawn->color.a = 0;  // the page starts out of view

    page.Backbtn = ui::icon_button(root, "Upgradebackbtn", {place::parked_x, place::top_y, -0.2f}, 0.72f,
                                   "upgrade_back", ui::panels::raised);

    // Hidden by height instead of alpha: y 10 is above the view's top edge at 4.
    Object& level = root.add_child("Levelnumberset", {fitted(level_x), place::bars_out_y, -0.2f});
    Object& plate = ui::panel(level, "Plate", {}, {level_plate, 0.6f}, ui::panels::inset).object();
    ui::label(plate, "Caption", {-0.55f, 0, -0.01f}, "LEVEL",
              {.font = Font::title, .size = 0.3f, .color = palette::muted});
    page.Levelnumtext =
        ui::label(plate, "Levelnumbertext", {0.42f, 0, -0.01f}, std::to_string(Upgradepage::unlocked_level()),
                  {.font = Font::title, .size = 0.42f, .color = palette::amber});
    page.Levelnumberset = level;

    // About as far from the right edge as the back button is from the left, where the screen is narrow.
    constexpr Vec2 lives_plate{2.7f, 0.6f};
    // The second limit keeps the plate's right edge 0.3 inside the screen. At 16:9 it is 5.46, so
    // 5.2 stands; at 4:3 it is 3.68 and holds back a position farther out.
    const float energy_x = std::min(fitted(5.2f), half_width() - 0.3f - lives_plate.x / 2);
    Object& energy = root.add_child("Energy", {energy_x, place::bars_out_y, -0.2f});
    Object& lives = ui::panel(energy, "Energybtn", {}, lives_plate, ui::panels::inset).object();
    ui::make_touchable(lives, lives_plate);
    ui::icon(lives, "heart", {-1.08f, 0, -0.01f}, 0.36f, palette::red);
    Text& count = ui::label(lives, "Livestext", {-0.8f, 0.1f, -0.01f}, "Energy",
                            {.font = Font::title, .size = 0.3f, .color = palette::amber, .align = Align::left});
    Text& wait = ui::label(lives, "Timertext", {-0.8f, -0.13f, -0.01f}, "",
                           {.size = 0.2f, .color = palette::muted, .align = Align::left, .max_width = 2});
    auto& texts = energy.add<UpdateLives>();
    texts.TimerTexts = {wait.object()};
    texts.LivesTexts = {count.object()};
    page.Energy = energy;
}

}  // namespace

}  // namespace upgrade_page

Upgradepage& build_upgrade_page() {
    using namespace upgrade_page;
    // The camera draws a single layer, so the root and the summary's holder, which are created
    // separately in the scene, must each be put on it.
    Camera& camera = ui::camera("Upgradecamera", camera_place, half_height, page_depth, mask_of(layer::upgrade_page));
    auto& page = camera.object().add<Upgradepage>();
    page.Cam = camera;

    Object& root = scenes::create("Upgrade");
    root.layer = layer::upgrade_page;
    add_top_bar(root, page);
    add_side_column(root, page);
    add_gun_sections(root, page);

    Object& summary_holder = scenes::create("Loadoutsummary");
    summary_holder.layer = layer::upgrade_page;
    auto& summary = summary_holder.add<Currentupgradespage>();
    add_summary(root, page, summary);
    return page;
}
