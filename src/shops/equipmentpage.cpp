/*
 * Runs the pack shop: a released touch either selects a pack or presses the buy button, and a
 * purchase pays, records ownership and hands over the contents. Drawing goes through a Shelf built
 * anew for each call, whose references reach this page's fields. Equipmentcount links the two
 * touches, as a pack button sets it and the buy button acts on it.
 */
#include "shops/equipmentpage.h"

#include <array>

#include "flow/game_layers.h"
#include "menu/menusounds.h"
#include "platform/device/settings.h"
#include "platform/render/camera.h"
#include "platform/render/text.h"
#include "platform/texts.h"
#include "shops/page_touch.h"
#include "shops/purchase.h"
#include "shops/shelf.h"
#include "upgrades/upgradepage.h"

namespace {

constexpr std::string_view button_prefix = "Equipmentbutton";

/// What each pack hands over when it is bought: stocks, the one armor owned, and a gun slot kept for good.
struct Grant {
    int bombs, knives, medikits;
    int armor;
    const char* gun_family;  ///< the key of the family's ownership string
    int gun_slot;
};

// clang-format off
constexpr std::array<Grant, 6> grants{{
    {2, 1, 1, 0, Upgradepage::Snippergunsunlocked, 1},
    {2, 2, 2, 1, Upgradepage::Assaultgunsunlocked, 2},
    {4, 4, 3, 2, Upgradepage::Snippergunsunlocked, 2},
    {4, 5, 3, 3, Upgradepage::Assaultgunsunlocked, 3},
    {5, 6, 6, 4, Upgradepage::Snippergunsunlocked, 3},
    {10, 10, 10, 5, Upgradepage::Assaultgunsunlocked, 4},
}};
// clang-format on

constexpr int armors = 6;

}  // namespace

Shelf Equipmentpage::shelf() {
    // The values follow the order of Shelf's members. Swapping two of one type, such as the
    // details and the image, still compiles but animates the wrong object.
    return {Equipmentset,
            Equipmentdetails,
            Equipmentimage,
            Equipmentselectedbyuser,
            TotalEquipment,
            AvailableEquipment,
            Buytext,
            Nameofequipmentobj,
            {&Assigndetail1, &Assigndetail2, &Assigndetail3},
            Costofequipment,
            Nameofequipment,
            Equipmentnamestext,
            {&Detail1, &Detail2, &Detail3},
            Upgradepage::Equipmentunlocked,
            {.details_fade_out_delay = 0.25f, .picture_fades_alone = true}};
}

void Equipmentpage::on_start() {
    Mee = this;
    shelf().hide();
    // The loop is there for the locks, one per pack. The marker, picture and buy label are shared,
    // so each turn overwrites them, and Equipup sets them again for pack 0.
    for (int pack = 0; pack < TotalEquipment.count(); ++pack) Checkequipment(pack);
    Equipmentcount = 0;
    Setdetails();
}

void Equipmentpage::on_frame() {
    const Ref<Object> hit = released_touch(*object().get<Camera>(), mask_of(layer::shops));
    if (!hit) return;
    if (contains(hit->name, button_prefix)) {
        // Names count from 1 and packs from 0: "Equipmentbutton3" selects pack 2.
        Equipmentcount = Shelf::item_of(*hit, button_prefix) - 1;
        Checkequipment(Equipmentcount);
    } else if (hit->name == "Equipmentbuy") {
        // Purchaseequipment doesn't test ownership itself, so this look at the label is what
        // stands between an owned pack and a second payment.
        if (shelf().is_owned_label()) {
            return_to_summary();
        } else {
            Purchaseequipment(Equipmentcount);
        }
        Buttonanim(*hit);
    } else {
        return;
    }
    if (Menusounds::Mee) Menusounds::Mee->Playbuttonsound(Menusounds::panel_click);
}

void Equipmentpage::Checkequipment(int Armornuber) { upgraded = shelf().show_item(Armornuber, Equipmentcount); }

void Equipmentpage::Setdetails() { shelf().show_details(Equipmentcount); }

void Equipmentpage::Purchaseequipment(int Armornumber) {
    // Read afresh, so that writing the string back changes this pack's character and keeps the
    // others as stored.
    upgraded = ownership::read(Upgradepage::Equipmentunlocked);
    if (pay(Costofequipment[Armornumber], Availablecash)) {
        ownership::set_owned(upgraded, Armornumber);
        settings::set_text(Upgradepage::Equipmentunlocked, upgraded);
        Allocateequitpment(Armornumber);
    }
    // Runs after a refusal too, when the label simply shows the price again.
    Checkequipment(Armornumber);
}

void Equipmentpage::Allocateequitpment(int Equipnum) {
    if (Equipnum < 0 || Equipnum >= static_cast<int>(grants.size())) return;
    const Grant& grant = grants[Equipnum];
    settings::add_int(Upgradepage::Bombsavailable, grant.bombs);
    settings::add_int(Upgradepage::Knifesavailable, grant.knives);
    settings::add_int(Upgradepage::Medikitavailable, grant.medikits);
    // Exactly one character ends up set: pack 1 grants armor 1 and stores "010000".
    std::string armor(armors, '0');
    armor[grant.armor] = '1';
    settings::set_text(Upgradepage::Armorunlocked, armor);  // a pack replaces any armor bought for this mission
    std::string guns = ownership::read(grant.gun_family);
    // Other guns keep their characters and a short string grows: "1" with slot 2 becomes "101".
    ownership::set_owned(guns, grant.gun_slot);
    settings::set_text(grant.gun_family, guns);
}

void Equipmentpage::Equipup() {
    shelf().open();
    // Must precede Checkequipment, which takes the name and detail lines from Equipmentcount.
    Equipmentcount = 0;
    Checkequipment(0);
    Shelf::fade_divider();
}

void Equipmentpage::Equipdown() { shelf().close(); }

void Equipmentpage::Buttonanim(Object& obj) { Shelf::punch(obj); }
