/*
 * Lays out the loadout view as one set that starts below the camera's view, and records its
 * buttons, counts and pictures in the summary component. add_summary needs a page whose
 * background, side buttons and gun sections are already built: it puts a backdrop on the first,
 * and the purchase guide copies references to the others. The guide comes last because it also
 * copies the summary's own buttons and works out the pointer's places from them.
 */
#include "content/guns/guns.h"
#include "content/upgrades/page_parts.h"
#include "platform/render/sprite.h"
#include "platform/scene/scenes.h"
#include "shops/currentupgradespage.h"
#include "upgrades/purchasegun.h"
#include "upgrades/upgradepage.h"

namespace upgrade_page {
namespace {

constexpr float in_front = -0.01f;
constexpr float hidden_y = -10;
constexpr Vec2 gun_card{3.5f, 2.05f};
constexpr Vec2 stock_tile{2.9f, 0.82f};
constexpr Vec2 start_size{3.4f, 1};
constexpr Vec2 pointer_size{0.8f, 0.53f};

/// The column of stocks, armor and melee.
float stock_x() { return fitted(4.4f); }

// The picture starts empty and its object goes back through `image`. On a card 2.05 high it spans
// y -0.925 to 0.625, which leaves the title line at 0.775 free.
Object& gun_card_with_picture(Object& set, const char* name, float y, const char* title, Ref<Object>& image) {
    Object& face = ui::panel(set, name, {fitted(-4.3f), y, 0}, gun_card, ui::panels::raised).object();
    ui::make_touchable(face, gun_card);
    ui::label(face, "Title", {-gun_card.x / 2 + 0.2f, gun_card.y / 2 - 0.25f, in_front}, title,
              {.font = Font::title, .size = 0.3f, .color = palette::amber, .align = Align::left});
    ui::label(face, "Change", {gun_card.x / 2 - 0.2f, gun_card.y / 2 - 0.25f, in_front}, "CHANGE",
              {.font = Font::title, .size = 0.24f, .color = palette::muted, .align = Align::right});
    image = ui::image(face, "Picture", {0, -0.15f, in_front}, {3.1f, 1.55f}, {}).object();
    return face;
}

Object& stock_tile_with_count(Object& set, const char* name, float y, std::string_view art, const char* title,
                              Ref<Text>& count) {
    Object& tile = ui::panel(set, name, {stock_x(), y, 0}, stock_tile, ui::panels::raised).object();
    ui::make_touchable(tile, stock_tile);
    ui::icon(tile, art, {-1.1f, 0, in_front}, 0.5f, palette::amber);
    ui::label(tile, "Title", {-0.7f, 0, in_front}, title, {.font = Font::title, .size = 0.3f, .align = Align::left});
    // Right-aligned at 0.75, so a longer number grows leftwards, away from the plus at 1.12.
    count = ui::label(tile, "Count", {0.75f, 0, in_front}, "0",
                      {.font = Font::title, .size = 0.42f, .color = palette::white, .align = Align::right});
    ui::disc(tile, "Plus", {1.12f, 0, in_front}, 0.42f, ui::panels::accent);
    ui::label(tile, "Plussign", {1.12f, 0.01f, 2 * in_front}, "+",
              {.font = Font::title, .size = 0.36f, .color = palette::night});
    return tile;
}

/// The guide through the first purchase; the main menu switches it on when the player should buy a second gun.
void add_guide(Object& root, Upgradepage& page, Currentupgradespage& summary) {
    // The holder is not a child of the page's root, so it takes over the root's layer to be seen
    // by the page's camera.
    Object& holder = scenes::create("Purchasesetup");
    holder.layer = root.layer;
    auto& guide = holder.add<Purchasegun>();
    Object& arrow = holder.add_child("Helparrow", {0, 0, -2});
    // Shifting the picture by half its width, 0.4, puts its left end on the arrow's origin, so a
    // turn of the arrow swings the picture about that end. It starts fully transparent.
    ui::image(arrow, "Pointer", {pointer_size.x / 2, 0, 0}, pointer_size, pictures::named("upgrade_pointer")).color.a =
        0;
    guide.Helparrow = arrow;
    guide.Backbtn = page.Backbtn;
    guide.Sniperbtn = page.Sniperbtn;
    guide.Assaultbtn = page.Assaultbtn;
    guide.Meleebtn = page.Meleebtn;
    guide.Equipmentbtn = page.Equipbtn;
    guide.Bodyarmor = page.Bodyarmorbtn;
    guide.Profilebtn = page.Currentupgrades;
    guide.ProfileSniperbtn = summary.Sniperbutton;
    guide.ProfileAssaultbtn = summary.Assaultbutton;
    guide.Knifebtn = summary.Knifebutton;
    guide.Bombbtn = summary.Granadebutton;
    guide.Medikitbtn = summary.Medikitbutton;
    guide.Meleeselectbgn = summary.Meleebutton;
    guide.Armorbtn = summary.Armorbutton;
    guide.Startmissionbtn = summary.Startmissionbutton;
    Object& cells = *page.Gunupgradeset->child("Column");
    guide.Ammoupgrade = cells.child("Ammoupgrade");
    guide.Scopeupgrade = cells.child("Scopeupgrade");
    guide.Silenceupgrade = cells.child("Silenceupgrade");
    guide.Buybtn = page.Buybtn;
    guide.Levelsniperbtn = summary.Sniperbutton;
    guide.Levelassautlbtn = summary.Assaultbutton;
    std::tie(guide.Sniperbtn1, guide.Sniperbtn2, guide.Sniperbtn3, guide.Sniperbtn4, guide.Sniperbtn5,
             guide.Sniperbtn6) = std::tie(page.Sniperguns[0], page.Sniperguns[1], page.Sniperguns[2],
                                          page.Sniperguns[3], page.Sniperguns[4], page.Sniperguns[5]);
    // The pointer's tip touches its target; the guide's turns lay its body over free space.
    const Object& column = *page.Gunupgradeset->child("Column");
    // Adds the open offset `cells_x` to the positions of the column and the button. The set's own
    // position is left out, so the sum does not depend on where the set stands now.
    const Vec3 buy = column.local_position() + page.Buybtn->local_position() + Vec3{fitted(place::cells_x), 0, 0};
    // Local to the summary's set, so this is where the button stands when the set is at y 0,
    // although the set is built at -10.
    const Vec3 start = summary.Startmissionbutton->local_position();
    const auto in_card = [](const Ref<Object>& card) { return card->local_position() + Vec3{1.2f, -0.3f, 0}; };
    const auto second_tile = [](const Ref<Object>& tile) {
        // The height comes from the open row's `slot_row_y`, not from the tile: -3 + 0.3 = -2.7.
        return Vec3{tile->local_position().x + 0.35f, place::slot_row_y + 0.3f, 0};
    };
    const auto places = [&](const Ref<Object>& card, const Ref<Object>& tile) {
        // By index: the gun card, the second gun's tile, above the buy button twice, and above the
        // start button, where y is -2.85 + 0.5 + 0.02 = -2.33.
        return std::array<Vec3, 5>{in_card(card), second_tile(tile), buy + Vec3{0, 0.42f, 0}, buy + Vec3{0, 0.42f, 0},
                                   start + Vec3{0, start_size.y / 2 + 0.02f, 0}};
    };
    guide.Sniperplaces = places(summary.Sniperbutton, page.Sniperguns[1]);
    guide.Assaultplaces = places(summary.Assaultbutton, page.Assaultguns[1]);
    // The sums above carry the depth of the buttons. Giving each place the arrow's own z, -2,
    // keeps the pointer in front of them.
    for (auto* places_of : {&guide.Sniperplaces, &guide.Assaultplaces})
        for (Vec3& at : *places_of) at.z = arrow.local_position().z;
    std::tie(guide.Assaultbtn1, guide.Assaultbtn2, guide.Assaultbtn3, guide.Assaultbtn4, guide.Assaultbtn5,
             guide.Assaultbtn6) = std::tie(page.Assaultguns[0], page.Assaultguns[1], page.Assaultguns[2],
                                           page.Assaultguns[3], page.Assaultguns[4], page.Assaultguns[5]);
}

}  // namespace

void add_summary(Object& root, Upgradepage& page, Currentupgradespage& summary) {
    // At y -10 even the highest part, the medikit tile with its top at 2.71, reaches just -7.29,
    // below the view's lower edge at -4.
    Object& set = root.add_child("Currentupgrades", {0, hidden_y, 0});
    summary.Currentupgradeset = set;
    page.Currentupgradeset = set;

    summary.Character = ui::disc(set, "Character", {0, -0.2f, 1}, 5.4f, ui::panels::glass).object();
    summary.Upgradecharacter =
        ui::image(set, "Upgradecharacter", {0, -0.35f, 0.5f}, {3.2f, 6}, pictures::named("upgrade_operator")).object();
    summary.Upgradecharacter->set_active(false);

    summary.Sniperbutton = gun_card_with_picture(set, "Sniperupgrade", 1.2f, "SNIPER RIFLE", summary.Sniperimage);
    summary.Assaultbutton = gun_card_with_picture(set, "Assaultupgrade", -1.05f, "ASSAULT GUN", summary.Assaultimage);
    summary.Medikitbutton =
        stock_tile_with_count(set, "Medikitupgrade", 2.3f, "medikit", "MEDIKITS", summary.Availablemedikits);
    summary.Knifebutton = stock_tile_with_count(set, "Knifeupgrade", 1.35f, "knife", "KNIVES", summary.Availableknifes);
    summary.Granadebutton = stock_tile_with_count(set, "Granadeupgrade", 0.4f, "bomb", "BOMBS", summary.Availablebombs);
    // Two halves of the stock column.
    const float half_tile = stock_tile.x / 4;
    // A quarter of the tile's width, 0.725, leads from the column's middle to the middle of each
    // half. Each card is 1.45 - 0.08 = 1.37 wide, so a gap of 0.08 stays between the two.
    summary.Armorbutton =
        card(set, "Armorupgrade", {stock_x() - half_tile, -0.8f, 0}, {2 * half_tile - 0.08f, 1}, "shield", "ARMOR");
    summary.Meleebutton =
        card(set, "Meleeupgrade", {stock_x() + half_tile, -0.8f, 0}, {2 * half_tile - 0.08f, 1}, "fist", "MELEE");

    summary.Startmissionbutton =
        ui::button(set, "Startmission", {fitted(4.4f), -2.85f, 0}, start_size, "START MISSION");

    summary.Bgs = {pictures::named("upgrade_backdrop_loadout"), pictures::named("upgrade_backdrop_armoury")};
    // Weapon numbers 1 to 6 are the assault guns and 7 to 12 the rifles. Pushing them in slot
    // order makes the list index equal the slot.
    for (int slot = 0; slot < 6; ++slot) {
        summary.Sniperguns.push_back(gun_picture(7 + slot));
        summary.Assaultguns.push_back(gun_picture(1 + slot));
    }
    page.Bg->get<Sprite>()->picture = summary.Bgs[0];

    // At 16:9 the column ends at -6 + 0.75 + 0.12 = -5.13. The shade runs from there to 0.5 past
    // the screen's left edge at -7.11, so it is 2.48 wide with its middle at -6.37.
    const float column_right = fitted(place::side_x) + place::side_button.x / 2 + 0.12f;
    summary.Box1 = ui::gradient(root, "Box1", {(column_right - half_width() - 0.5f) / 2, -0.43f, 4},
                                {column_right + half_width() + 0.5f, 7.15f}, palette::night.with_alpha(0.75f),
                                palette::night.with_alpha(0.3f), true)
                       .object();
    const Frame frame;
    summary.Box2 = ui::panel(root, "Box2", {(frame.left + frame.right) / 2, (frame.bottom + frame.top) / 2, 4},
                             {frame.right - frame.left, frame.top - frame.bottom}, ui::panels::glass)
                       .object();
    add_divider(*summary.Box2, page);
    add_guide(root, page, summary);
}

}  // namespace upgrade_page
