/*
 * Builds the gun part of the upgrade page: the stats, the upgrade cells with the buy button, the
 * large gun models and the two rows of slots. Each builder hangs its objects under the root and
 * stores references to them in Upgradepage. The stats and cells also fill a shared set of text
 * references, which the rows then hand to every slot, so all slots write to the same texts. Band
 * works out the horizontal layout from the page's frame, and the main groups start at their closed
 * positions.
 */
#include <fmt/core.h>

#include <algorithm>

#include "content/guns/guns.h"
#include "content/shops/catalogue.h"
#include "content/upgrades/gun_tables.h"
#include "content/upgrades/page_parts.h"
#include "platform/render/model.h"
#include "platform/render/sprite.h"
#include "upgrades/gunupgradesetup.h"
#include "upgrades/upgradepage.h"

namespace upgrade_page {
namespace {

constexpr float in_front = -0.01f;
constexpr float longest_gun = 3.3f;  ///< of the gun shown on the page, where the screen is wide enough
// The holder's x within the gun display. The display is shifted the opposite way, so the two
// cancel out and the gun stands at Band's gun_x().
constexpr float recoil_rest = -3.95f;
constexpr Vec2 cell_size{2.7f, 0.92f};
constexpr Vec2 stats_size{2.7f, 2.9f};
/// The pack that holds the rifle that the share button stands in for.
constexpr int shared_rifle_pack = 2;

/// The band inside the page's frame.
struct Band {
    // The stats sit against the left edge, the cells against the right, and the gun in the middle
    // of what is left. With edges at -6 and 6, stats_x() is -4.65, cells_x() 4.65, gun_x() 0 and
    // pitch() 2.
    float left = Frame{}.inner_left();
    float right = Frame{}.inner_right();
    float stats_x() const { return left + stats_size.x / 2; }
    float cells_x() const { return right - cell_size.x / 2; }
    float gun_x() const { return (left + stats_size.x + right - cell_size.x) / 2; }
    float pitch() const { return (right - left) / 6; }
    // The gun shrinks once the band is narrower than 9.1: at 9 it is 3.2 long. The band has to be
    // wider than 5.8 for the length, and so the models' scale, to stay positive.
    float gun_length() const { return std::min(longest_gun, right - left - stats_size.x - cell_size.x - 0.4f); }
};

// Empty until add_details() and add_cells() fill it; wire() then copies the references into each
// slot.
struct Labels {
    Ref<Text> power, magazine, stability, scope, reload;
    Ref<Text> magazine_price, scope_price, silencer_price;
};

// Makes a caption and a blank value on one line and returns the value. Rows run from y 1.05 down
// to -1.03 for row 4; a sixth would be at -1.55, below the panel's edge at -1.45.
Text& stat_row(Object& stats, int row, const char* caption) {
    const float y = 1.05f - row * 0.52f;
    ui::label(stats, caption, {-1.15f, y, in_front}, caption,
              {.font = Font::title, .size = 0.3f, .color = palette::muted, .align = Align::left});
    return ui::label(stats, "Value", {1.15f, y, in_front}, "",
                     {.font = Font::title, .size = 0.36f, .color = palette::white, .align = Align::right});
}

void add_details(Object& root, Upgradepage& page, const Band& band, Labels& labels) {
    Object& details = root.add_child("Gundetailset", {0, place::closed_details_y, 0});
    page.Gundetailset = details;
    // Heights are written as page positions less the group's open y, so the name stands at 2.4 and
    // the stats at 0.35 once the group is at details_y.
    const float top = 2.4f - place::details_y;
    page.Gunnameobj = ui::label(details, "Gunname", {band.gun_x(), top, 0}, "",
                                {.font = Font::title, .size = 0.62f, .color = palette::white});
    Object& stats =
        ui::panel(details, "Stats", {band.stats_x(), 0.35f - place::details_y, 1}, stats_size, ui::panels::inset)
            .object();
    labels.power = stat_row(stats, 0, "POWER");
    labels.magazine = stat_row(stats, 1, "MAGAZINE");
    labels.scope = stat_row(stats, 2, "SCOPE");
    labels.stability = stat_row(stats, 3, "STABILITY");
    labels.reload = stat_row(stats, 4, "RELOAD");
}

// Returns only the price, which starts blank. The note ends by x 0.45 at the latest, which leaves
// the price, set right at 1.2, room to grow leftwards.
Text& add_cell(Object& cells, const char* name, float y, std::string_view art, const char* title, const char* note) {
    Object& cell = ui::panel(cells, name, {0, y, 0}, cell_size, ui::panels::raised).object();
    ui::make_touchable(cell, cell_size);
    ui::icon(cell, art, {-1.05f, 0, in_front}, 0.5f, palette::amber);
    ui::label(cell, "Title", {-0.65f, 0.17f, in_front}, title,
              {.font = Font::title, .size = 0.32f, .align = Align::left});
    ui::label(cell, "Note", {-0.65f, -0.18f, in_front}, note,
              {.size = 0.2f, .color = palette::muted, .align = Align::left, .max_width = 1.1f});
    Text& price = ui::label(cell, "Cost", {1.2f, -0.02f, in_front}, "",
                            {.font = Font::title, .size = 0.36f, .color = palette::amber, .align = Align::right});
    return price;
}

void add_cells(Object& root, Upgradepage& page, const Band& band, Labels& labels) {
    Object& cells = root.add_child("Gunupgrades", {place::closed_cells_x, 0, 0});
    page.Gunupgradeset = cells;
    // The column makes up the difference between the group's open x and the band's edge, so with
    // the group at fitted(cells_x) the cells stand exactly at cells_x().
    const float x = band.cells_x() - fitted(place::cells_x);
    cells.set_local_position({place::closed_cells_x, 0, 0});
    Object& column = cells.add_child("Column", {x, 0, 0});
    labels.magazine_price = add_cell(column, "Ammoupgrade", 1.45f, "bullets", "MAGAZINE", "more rounds");
    labels.scope_price = add_cell(column, "Scopeupgrade", 0.4f, "scope", "SCOPE", "zoom, power");
    labels.silencer_price =
        add_cell(column, "Silenceupgrade", -0.65f, "upgrade_silencer", "SILENCER", "for one mission");
    Object& buy = ui::button(column, "Buy", {0, -1.8f, 0}, {cell_size.x, 0.78f}, "EQUIP");
    page.Buybtn = buy;
    // Relies on ui::button() naming its label "Text".
    page.Buytext = buy.child("Text")->get<Text>();
    // Shares the buy button's place and size, so only one of the two should be active at a time.
    // This one starts hidden.
    Object& share =
        ui::button(column, "Sharebtn", {0, -1.8f, 0}, {cell_size.x, 0.78f},
                   fmt::format("IN THE {}", catalogue::packs.at(shared_rifle_pack).name), ui::Emphasis::secondary);
    share.set_active(false);
    page.Fbconnectbtn = share;
}

void add_gun_display(Object& root, Upgradepage& page, const Band& band) {
    // `recoil_rest` is taken off here and added back by the holder, so the holder can move along x
    // while the display stays put.
    Object& display = root.add_child("Allgunset", {band.gun_x() - recoil_rest, place::closed_guns_y, 0});
    page.Allgunset = display;
    Object& holder = display.add_child("Gunselectedbyuser", {recoil_rest, 0, 0});
    page.Gunselectedbyuser = holder;
    // Gun numbers start at 1. Models join their list in number order, the same order in which
    // add_slot_row() makes its tiles.
    for (int number = 1; number <= gun_count; ++number) {
        const GunModel& gun = gun_model(number);
        // Guns are modelled along z, so that side sets the scale, and every gun is shown equally
        // long: a mesh 1.1 long is scaled by 3 to reach 3.3.
        const float scale = band.gun_length() / gun.mesh->bounds.size().z;
        const Vec3 centre = gun.mesh->bounds.centre() * scale;
        // The quarter turn below carries the mesh's z onto x, so the centre's z is taken off x. A
        // scaled centre of (0, 0.2, 0.5) puts the object at (-0.5, -0.2, 0) and the gun's middle
        // on the holder.
        Object& shown = holder.add_child(std::string(gun.name), {-centre.z, -centre.y, 0});
        shown.set_local_angles({0, 90, 0});
        shown.set_local_scale(Vec3(scale));
        shown.add<Model>(gun.mesh).casts_shadow = false;
        shown.set_active(false);
        (is_sniper_rifle(number) ? page.Snipergun3d : page.Assaultgun3d).push_back(shown);
    }
    // A child of the display, not of the holder, so it stays in place when the holder moves. Its z
    // of -1 puts it in front of the gun.
    Sprite& flash =
        ui::image(display, "Gunchangeparticle", {recoil_rest, 0, -1}, {4, 2}, pictures::named("upgrade_flash"));
    flash.blend = Blend::additive;
    flash.object().set_active(false);
    page.Gunchangeparticle = flash.object();
}

void wire(Gunupgradesetup& slot, const Labels& labels) {
    slot.Ammoscosttext = labels.magazine_price;
    slot.Scopecosttext = labels.scope_price;
    slot.Silencercosttext = labels.silencer_price;
    slot.AssignPowertext = labels.power;
    slot.AssignMagazinetext = labels.magazine;
    slot.AssignStabilitytext = labels.stability;
    slot.AssignScopetext = labels.scope;
    slot.AssignReloadtimetext = labels.reload;
}

// Makes six tiles, each with a picture, name, lock and Gunupgradesetup, and a single marker for
// the row. Tiles and names are added together, so one index from 0 to 5 serves both lists.
void add_slot_row(Object& root, Upgradepage& page, const Band& band, const Labels& labels, bool sniper) {
    Object& row = root.add_child(sniper ? "Sniperguns" : "Assaultguns", {0, place::closed_row_y, 0});
    (sniper ? page.Snipergunset : page.Assaultgunset) = row;
    // The 0.14 is the gap between neighbouring tiles.
    const Vec2 size{band.pitch() - 0.14f, 1.0f};
    for (int slot = 0; slot < 6; ++slot) {
        // Assault guns are numbers 1 to 6 and sniper rifles 7 to 12, so slot 2 of the sniper row
        // is gun 9.
        const int number = (sniper ? 7 : 1) + slot;
        // The half step centres each tile in its share of the band: from -6 with a pitch of 2, the
        // centres run from -5 to 5.
        const float x = band.left + band.pitch() * (slot + 0.5f);
        Object& tile =
            ui::panel(row, fmt::format("{}{}", sniper ? "Snp" : "Ast", slot + 1), {x, 0, 0}, size, ui::panels::inset)
                .object();
        ui::make_touchable(tile, size);
        // Two to one, and within the tile where a narrow screen makes the tiles narrow.
        const float picture = std::min(size.y * 1.6f, size.x - 0.1f);
        ui::image(tile, "Picture", {0, 0.08f, in_front}, {picture, picture / 2}, gun_picture(number));
        const std::string name(gun_model(number).name);
        ui::label(tile, "Name", {0, -0.36f, in_front}, name,
                  {.font = Font::title, .size = 0.22f, .color = palette::muted, .max_width = size.x * 0.9f});
        // Twice as far forward as the picture and the name, so that it dims both. Being 0.06
        // smaller than the tile, it leaves the edge bright.
        Object& lock =
            ui::rectangle(tile, "Lock", {0, 0, 2 * in_front}, size - 0.06f, palette::night.with_alpha(0.55f)).object();
        ui::icon(lock, "upgrade_lock", {size.x / 2 - 0.22f, size.y / 2 - 0.22f, in_front}, 0.28f, palette::muted);
        auto& setup = tile.add<Gunupgradesetup>();
        set_up_gun_slot(setup, sniper, slot);
        wire(setup, labels);
        (sniper ? page.Sniperguns : page.Assaultguns).push_back(tile);
        (sniper ? page.Snipergunnames : page.Assaultgunnames).push_back(name);
    }
    // Hangs from the root, so it doesn't travel with the row, and waits at x -15, away from the
    // tiles. It is 0.1 larger than a tile, to show round it, and its z puts it in front of the
    // lock.
    Object& marker = ui::image(root, sniper ? "Sniperselect" : "Assaultselect", {-15, place::slot_row_y, -0.3f},
                               size + 0.1f, pictures::named("upgrade_highlight"))
                         .object();
    (sniper ? page.Sniperselect : page.Assaultselect) = marker;
}

}  // namespace

void add_divider(Object& section_view, Upgradepage& page) {
    const Band band;
    // The place is worked out on the page and converted, so the line lands under the gun's name
    // wherever the section itself stands. Only x and y are kept; z is set within the section.
    const Vec3 at = section_view.to_local({band.gun_x(), 1.95f, 0});
    page.Divider = ui::rectangle(section_view, "Divider", {at.x, at.y, -0.5f}, {3.2f, 0.04f}, palette::amber).object();
}

void add_gun_sections(Object& root, Upgradepage& page) {
    const Band band;
    Labels labels;
    add_details(root, page, band, labels);
    add_cells(root, page, band, labels);
    add_gun_display(root, page, band);
    // Has to come after the details and cells, since each slot copies the text references as they
    // are at that moment.
    for (bool sniper : {true, false}) add_slot_row(root, page, band, labels, sniper);
}

}  // namespace upgrade_page
