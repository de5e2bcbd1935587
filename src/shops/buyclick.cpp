#include "shops/buyclick.h"

#include "flow/uicontrol.h"
#include "menu/menusounds.h"
#include "platform/device/settings.h"
#include "platform/render/camera.h"
#include "platform/render/text.h"
#include "platform/scene/game_time.h"
#include "platform/texts.h"
#include "platform/tween/tween.h"
#include "player/player.h"
#include "shops/currentupgradespage.h"
#include "shops/page_touch.h"
#include "shops/purchase.h"
#include "upgrades/upgradepage.h"

/// All in which the three popups differ.
struct Buyclick::Popup {
    const char* status;
    std::string_view button_prefix;
    const char* close_name;
    const char* stock_key;
    float pause_delay;
    Prices prices;
    Ref<Object> panel, background;
    std::array<Ref<Object>, 3> packs, buttons;
    Ref<Text> caption, cash;
    Ref<Object> close_button;

    void fade(float alpha) const {
        for (auto part : {background, packs[0], packs[1], packs[2], buttons[0], buttons[1], buttons[2],
                          Ref<Object>(caption->object()), Ref<Object>(cash->object()), close_button})
            tween::fade(part, {.alpha = alpha, .time = 0.1f, .delay = 0.15f, .real_time = true});
    }
};

namespace {

enum Kind { knife, bomb, medikit };

constexpr const char* bought_mark = "Equip";

Text& price_label(Object& button) { return *button.child("Count")->get<Text>(); }

void play_menu_click() {
    if (Menusounds::Mee) Menusounds::Mee->Playbuttonsound(Menusounds::panel_click);
}

}  // namespace

std::array<Buyclick::Popup, 3> Buyclick::popups() const {
    // clang-format off
    return {{
        {"Knife", "Buyknife", "Knifeclose", Upgradepage::Knifesavailable, 0.35f, Knifecosts, Knifesset, Knifebg,
         {Knife1, Knife2, Knife3}, {Buyknife1, Buyknife2, Buyknife3}, Buytext, Avalilableamount, Knifeclose},
        {"Bomb", "Buybomb", "Bombclose", Upgradepage::Bombsavailable, 0.3f, Bombcosts, Bombset, Bombbg,
         {Bomb1, Bomb2, Bomb3}, {Buybomb1, Buybomb2, Buybomb3}, Buybombtext, BAvailableamount, Bombclose},
        {"Medikit", "Buymedikit", "Medikitclose", Upgradepage::Medikitavailable, 0.3f, Medikitcosts, Medikit, Medikitbg,
         {Medkit1, Medkit2, Medikit3}, {Buymed1, Buymed2, Buymed3}, Buymedtext, MAvailableamount, Mediclose},
    }};
    // clang-format on
}

void Buyclick::on_start() {
    Buystatus = " ";
    for (const Popup& popup : popups()) {
        for (auto part : popup.panel->children()) tween::fade(part, {.alpha = 0, .time = 0.01f});
        for (std::size_t pack = 0; pack < popup.buttons.size(); ++pack)
            price_label(*popup.buttons[pack]).text = number_text(popup.prices[pack]);
    }
    Availablecash = static_cast<float>(settings::get_int(Upgradepage::Earnedcash));
}

void Buyclick::Knifeup() { open(popups()[knife]); }
void Buyclick::Bombup() { open(popups()[bomb]); }
void Buyclick::Medikitup() { open(popups()[medikit]); }
void Buyclick::Knifedown() { close(popups()[knife]); }
void Buyclick::Bombdown() { close(popups()[bomb]); }
void Buyclick::Medikitdown() { close(popups()[medikit]); }

void Buyclick::close_open_popup() {
    for (const Popup& popup : popups())
        if (Buystatus == popup.status) close(popup);
}

void Buyclick::show_cash(const Popup& popup) {
    const int cash = settings::get_int(Upgradepage::Earnedcash);
    Availablecash = static_cast<float>(cash);
    popup.cash->text = std::to_string(cash);
}

void Buyclick::open(const Popup& popup) {
    show_cash(popup);
    tween::stop(popup.panel);  // a close just before may still be waiting to slide it away
    for (auto part : {Blackbg, popup.panel}) tween::move(part, {.y = 0, .time = 0.01f, .real_time = true});
    popup.fade(1);
    if (const auto hud = UIcontrol::Mee) {
        hud->Disablecontrols();
        game_time::set_scale(1);
        cancel(&Buyclick::Maketimeidle);
        after(popup.pause_delay, &Buyclick::Maketimeidle);
        hud->Meleesetup->set_active(false);
        Player::Mee->Checkbombs(false);
        Player::Mee->Checkknifes(false);
    }
    Buystatus = popup.status;
}

void Buyclick::close(const Popup& popup) {
    put_away(popup);
    if (UIcontrol::Mee) after(0.3f, &Buyclick::Showcontrols);
}

void Buyclick::put_away(const Popup& popup) {
    game_time::set_scale(1);
    tween::move(Blackbg, {.y = 20, .time = 0.01f, .real_time = true});
    tween::move(popup.panel, {.y = 10, .time = 0.35f, .delay = 0.15f, .real_time = true});
    popup.fade(0);
    cancel(&Buyclick::Maketimeidle);
    Buystatus = " ";
}

void Buyclick::on_frame() {
    if (const Ref<Object> hit = released_touch(*Cam->get<Camera>(), all_layers)) Clickcontrol(*hit);
}

void Buyclick::Clickcontrol(Object& obj) {
    for (const Popup& popup : popups()) {
        const bool buy_button = contains(obj.name, popup.button_prefix);
        if (buy_button && price_label(obj).text != bought_mark) return buy(popup, obj);
        if (buy_button || obj.name == popup.close_name) return close_by_touch(popup, obj);
    }
}

void Buyclick::close_by_touch(const Popup& popup, Object& button) {
    close(popup);
    if (Currentupgradespage::Mee) {
        Currentupgradespage::Mee->Showcurrentupgrades();
        Upgradepage::Mee->Isclicked = false;
        Upgradepage::Mee->Checkcash();
        play_menu_click();
    }
    Buttonanim(button);
}

void Buyclick::buy(const Popup& popup, Object& button) {
    cancel(&Buyclick::Maketimeidle);
    const int items = parse_int(std::string_view(button.name).substr(popup.button_prefix.size())).value();
    Buyvalue = items - 1;
    if (pay(popup.prices.at(Buyvalue), Availablecash)) {
        settings::add_int(popup.stock_key, items);
        price_label(button).text = bought_mark;
    }
    show_cash(popup);
    Buttonanim(button);
    play_menu_click();
}

void Buyclick::Buttonanim(Object& obj) {
    tween::punch_scale(obj, {.x = -0.05f, .y = -0.05f, .time = 0.75f, .ease = Ease::linear});
}

void Buyclick::Maketimeidle() { game_time::set_scale(0); }

void Buyclick::Maketimerun() { game_time::set_scale(1); }

void Buyclick::Showcontrols() {
    game_time::set_scale(1);
    const auto hud = UIcontrol::Mee;
    if (Player::Mee && Player::Mee->Isplayerdead) {
        hud->Disablecontrols();
        for (Kind kind : {medikit, knife, bomb}) put_away(popups()[kind]);
        return;
    }
    hud->Enablecontrols();
    hud->Checkvalues();
    hud->restore_crosshair();
    hud->renew_melee_offer();
    hud->restore_target_icons();
}
