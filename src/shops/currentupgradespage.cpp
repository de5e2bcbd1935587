/*
 * Swaps the upgrade page between its loadout summary and its sections. Showing the summary lowers
 * the sections, brings the panel to local height 0 and fades its parts in; hiding it raises the
 * page again and parks the panel. Both directions stop the running routine and start a new
 * Hidecharacter, which switches the figure after a wait. Stock labels are copied from the settings
 * on creation and at each showing, so a stock changed in between shows up at the next showing.
 */
#include "shops/currentupgradespage.h"

#include "platform/device/settings.h"
#include "platform/render/sprite.h"
#include "platform/render/text.h"
#include "platform/tween/tween.h"
#include "shops/armorpage.h"
#include "shops/equipmentpage.h"
#include "upgrades/purchasegun.h"
#include "upgrades/upgradepage.h"

namespace {

constexpr float hidden_y = -10;

void set_picture(const Ref<Object>& holder, const Picture& picture) {
    if (auto sprite = holder->get<Sprite>()) sprite->picture = picture;
}

}  // namespace

void Currentupgradespage::on_create() {
    Mee = this;
    // The child of this name is left out of the fade, as the figure is shown and hidden by
    // activation in Hidecharacter instead.
    for (const auto& child : Currentupgradeset->children())
        if (child->name != "Upgradecharacter") tween::fade(child, {.alpha = 0, .time = 0.01f});
    show_stock();
    stop_routines();
    Box1->set_active(false);
    Box2->set_active(false);
}

List<Ref<Object>> Currentupgradespage::buttons() const {
    return {Sniperbutton,  Assaultbutton, Medikitbutton, Knifebutton,
            Granadebutton, Armorbutton,   Meleebutton,   Startmissionbutton};
}

void Currentupgradespage::Showcurrentupgrades() {
    if (const auto page = Upgradepage::Mee) {
        page->Sniperupgradedown();
        page->Assaultdown();
        page->Meleesetdown();
        if (Equipmentpage::Mee) Equipmentpage::Mee->Equipdown();
        if (Armorpage::Mee) Armorpage::Mee->Armordown();
        page->Sidebuttonsdown();
    }
    tween::move(Currentupgradeset, {.y = 0, .time = 0.05f, .local = true});
    for (const auto& shown : {Character, Sniperbutton, Assaultbutton, Medikitbutton})
        tween::fade(shown, {.alpha = 1, .time = 0.35f, .delay = 0.35f});
    tween::fade(Armorbutton, {.alpha = 1, .time = 0.35f, .delay = 0.4f});
    tween::fade(Meleebutton, {.alpha = 1, .time = 0.35f, .delay = 0.45f});
    tween::fade(Knifebutton, {.alpha = 1, .time = 0.35f, .delay = 0.5f});
    tween::fade(Granadebutton, {.alpha = 1, .time = 0.35f, .delay = 0.55f});
    tween::fade(Startmissionbutton, {.alpha = 1, .time = 0.4f, .delay = 0.55f});
    show_stock();
    if (Purchasegun::Mee && Purchasegun::Mee->Helpcount == 0)
        tween::fade(Purchasegun::Mee->Helparrow, {.alpha = 1, .time = 0.5f, .delay = 2, .local = true});
    // Cancels the switch-off that a hide just before may still have pending; otherwise it could
    // come after this showing and remove the figure.
    stop_routines();
    // An entry from elsewhere gives the figure 1.5 seconds, a return from within the page only
    // 0.25.
    run(Hidecharacter(Isinupgrade != "Upgrade" ? 1.5f : 0.25f, true));
    set_background(0);
    Box1->set_active(false);
    Box2->set_active(false);
    // The two selections index differently: a sniper value of 3 takes entry 3 and 7 wraps to entry
    // 0, while an assault value counts from 1, so 1 takes entry 0.
    set_picture(Sniperimage, Sniperguns[Upgradepage::Selectedsnipergun % 7]);
    set_picture(Assaultimage, Assaultguns[Upgradepage::Selectedassaultgun - 1]);
}

void Currentupgradespage::Hidecurrentupgrades() {
    set_background(1);
    Box1->set_active(true);
    Box2->set_active(true);
    if (Upgradepage::Mee) Upgradepage::Mee->Upgradeup();
    // The panel leaves at 0.5 seconds, after the fades below have ended at 0.3 + 0.15 = 0.45, so
    // the jump isn't seen.
    tween::move(Currentupgradeset, {.y = hidden_y, .time = 0.05f, .delay = 0.5f, .local = true});
    tween::fade(Character, {.alpha = 0, .time = 0.15f, .delay = 0.3f});
    for (const auto& button : buttons()) tween::fade(button, {.alpha = 0, .time = 0.15f, .delay = 0.3f});
    stop_routines();
    run(Hidecharacter(0.05f, false));
}

Routine Currentupgradespage::Hidecharacter(float sec, bool Enablestatus) {
    co_await seconds(sec);
    Upgradecharacter->set_active(Enablestatus);
}

void Currentupgradespage::show_stock() {
    Availablemedikits->text = std::to_string(settings::get_int(Upgradepage::Medikitavailable));
    Availableknifes->text = std::to_string(settings::get_int(Upgradepage::Knifesavailable));
    Availablebombs->text = std::to_string(settings::get_int(Upgradepage::Bombsavailable));
}

void Currentupgradespage::set_background(int entry) {
    if (!Upgradepage::Mee) return;
    if (auto sprite = Upgradepage::Mee->Bg->get<Sprite>()) sprite->picture = Bgs[entry];
}
