#include "shops/currentupgradespage.h"

#include "platform/device/settings.h"
#include "platform/render/text.h"
#include "platform/tween/tween.h"
#include "upgrades/upgradepage.h"

void Currentupgradespage::on_create() {
    Mee = this;
    show_stock();
}

void Currentupgradespage::Showcurrentupgrades() {
    tween::move(Currentupgradeset, {.y = 0, .time = 0.05f, .local = true});
    show_stock();
}

void Currentupgradespage::show_stock() {
    Availablemedikits->text = std::to_string(settings::get_int(Upgradepage::Medikitavailable));
    Availableknifes->text = std::to_string(settings::get_int(Upgradepage::Knifesavailable));
    Availablebombs->text = std::to_string(settings::get_int(Upgradepage::Bombsavailable));
}
