#include "shops/armorpage.h"

#include "flow/game_layers.h"
#include "menu/menusounds.h"
#include "platform/device/settings.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/render/text.h"
#include "platform/texts.h"
#include "player/player.h"
#include "shops/page_touch.h"
#include "shops/purchase.h"
#include "shops/shelf.h"
#include "upgrades/upgradepage.h"

namespace {

constexpr std::string_view button_prefix = "Armorbutton";
constexpr float armor_points_per_item = 10;

}  // namespace

Shelf Armorpage::shelf() {
    return {Armorset,
            Armordetails,
            Armorimage,
            Armorselectedbyuser,
            Totalarmors,
            Availablearmors,
            Buytext,
            Nameofarmorobj,
            {&Assigndetail1, &Assigndetail2, &Assigndetail3},
            Costofarmors,
            Nameofarmors,
            Armornamestext,
            {&Detail1, &Detail2, &Detail3},
            Upgradepage::Armorunlocked,
            {.details_fade_out_delay = 0.2f, .picture_fades_alone = false}};
}

void Armorpage::on_start() {
    Mee = this;
    shelf().hide();
    for (int item = 0; item < Totalarmors.count(); ++item) Checkarmor(item);
    Armorcount = 0;
    Setdetails();
    layerMasknew = mask_of(layer::shops);
    Player::Availablearmorhealth = 0;  // no armor after each load of the menu until one is equipped here
}

void Armorpage::on_frame() {
    const Ref<Object> hit = released_touch(*object().get<Camera>(), layerMasknew);
    if (!hit) return;
    if (contains(hit->name, button_prefix)) {
        Armorcount = Shelf::item_of(*hit, button_prefix) - 1;
        Checkarmor(Armorcount);
    } else if (hit->name == "Armorbuy") {
        if (shelf().is_owned_label())
            equip();
        else
            Purchasearmors(Armorcount);
        Buttonanim(*hit);
    } else {
        return;
    }
    if (Menusounds::Mee) Menusounds::Mee->Playbuttonsound(Menusounds::panel_click);
}

void Armorpage::Checkarmor(int Armornuber) { upgraded = shelf().show_item(Armornuber, Armorcount); }

void Armorpage::Setdetails() { shelf().show_details(Armorcount); }

void Armorpage::Purchasearmors(int Armornumber) {
    upgraded = ownership::read(Upgradepage::Armorunlocked);
    if (pay(Costofarmors[Armornumber], Availablecash)) {
        ownership::set_owned(upgraded, Armornumber);
        settings::set_text(Upgradepage::Armorunlocked, upgraded);
    } else {
        logs::debug("No cash");
    }
    Checkarmor(Armornumber);
}

void Armorpage::equip() {
    Player::Availablearmorhealth = armor_points_per_item * static_cast<float>(Armorcount + 1);
    return_to_summary();
}

void Armorpage::Armorup() {
    const Shelf view = shelf();
    view.open();
    Armorcount = 0;
    Checkarmor(0);
    Shelf::fade_divider();
}

void Armorpage::Armordown() { shelf().close(); }

void Armorpage::Buttonanim(Object& obj) { Shelf::punch(obj); }
