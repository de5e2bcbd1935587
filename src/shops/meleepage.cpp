/*
 * Sells the take-down weapons and holds the choice for the next mission in a static field. Each
 * button's price label doubles as its state: touching one that reads "Equip" chooses the item and
 * returns to the summary, while touching a priced one tries to buy it. Checkmelees refreshes the
 * label from the stored string and also chooses the item if owned, so a successful purchase equips
 * at once.
 */
#include "shops/meleepage.h"

#include "flow/game_layers.h"
#include "menu/menusounds.h"
#include "platform/device/settings.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/render/text.h"
#include "platform/texts.h"
#include "platform/tween/tween.h"
#include "player/meleeclick.h"
#include "shops/page_touch.h"
#include "shops/purchase.h"
#include "upgrades/upgradepage.h"

namespace {

constexpr std::string_view button_mark = "buybtn";
/// The item number follows the first characters of a button's name.
constexpr std::size_t number_at = 10;
constexpr const char* owned_mark = "Equip";
constexpr int default_melee = 1;
/// The melee id of the shop's first item.
constexpr int first_item_id = 2;

Text& price_label(Object& button) { return *button.child("Buytext")->get<Text>(); }

}  // namespace

void Meleepage::on_start() {
    for (int item = 0; item < Buybuttons.count(); ++item) Checkmelees(item);
    layerMasknew = mask_of(layer::shops);
    // Must follow the loop, because Checkmelees chooses each owned item it meets; set earlier, the
    // default would give way to the last owned weapon.
    Meleecountselected = default_melee;
    Meleeclick::Clickcount = 0;
}

void Meleepage::Checkmelees(int thisnumber) {
    temp = ownership::read(Upgradepage::Meleeunlocked);
    Text& label = price_label(*Buybuttons[thisnumber]);
    if (ownership::owns(temp, thisnumber)) {
        label.text = owned_mark;
        Meleecountselected = thisnumber + first_item_id;
    } else {
        label.text = number_text(Costofmelees[thisnumber]);
    }
}

void Meleepage::on_frame() {
    const Ref<Object> hit = released_touch(*object().get<Camera>(), layerMasknew);
    if (!hit || !contains(hit->name, button_mark)) return;
    if (Menusounds::Mee) Menusounds::Mee->Playbuttonsound(Menusounds::panel_click);
    // Each button that carries the mark needs a number from position 10 on, counted from 1: number
    // 4 is item 3, with melee id 5.
    Meleenumber = parse_int(std::string_view(hit->name).substr(number_at)).value() - 1;
    // Brings the label up to date with the stored string before the next line decides by it.
    Checkmelees(Meleenumber);
    if (price_label(*hit).text != owned_mark) {
        Purchasemelees(Meleenumber);
    } else {
        Meleecountselected = Meleenumber + first_item_id;
        Meleeclick::Clickcount = 0;
        return_to_summary();
    }
    if (const auto panel = hit->parent(); panel && panel->name == "Meleeset") Buttonanim(*hit);
}

void Meleepage::Purchasemelees(int thispurchase) {
    // Serves the log line; pay reads the stored cash again itself.
    Availablecash = static_cast<float>(settings::get_int(Upgradepage::Earnedcash));
    logs::debug("No cash{}", Availablecash);
    temp = ownership::read(Upgradepage::Meleeunlocked);
    if (pay(Costofmelees[thispurchase], Availablecash)) {
        ownership::set_owned(temp, thispurchase);
        settings::set_text(Upgradepage::Meleeunlocked, temp);
        settings::add_int(Upgradepage::Totalmeleeunlocked, 1);
    }
    Checkmelees(thispurchase);
}

void Meleepage::Buttonanim(Object& obj) {
    tween::punch_scale(obj, {.x = -0.25f, .y = -0.25f, .time = 0.75f, .ease = Ease::linear});
}
