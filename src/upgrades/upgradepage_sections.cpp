/*
 * Brings the page's sections and side buttons in and out with overlapping tweens. The two gun
 * sections share the details, the upgrade panel, the gun models and the buy button, and differ in
 * their slot rows. Closing tweens on the shared objects end before the opening ones place them, so
 * one section can close while the other opens. Changing a delay on one side means checking it
 * against the other.
 */
#include "flow/uiresolutionset.h"
#include "platform/device/settings.h"
#include "platform/render/text.h"
#include "platform/tween/tween.h"
#include "upgrades/purchasegun.h"
#include "upgrades/upgradepage.h"

namespace {

/// Where the side buttons and their highlight stand while the page is out.
constexpr float parked_x = -30;
constexpr float parked_highlight_y = 2.03f;

// The parent itself is not faded, and it must be set.
void fade_children(const Ref<Object>& parent, Tween tween) {
    for (const auto& child : parent->children()) tween::fade(child, tween);
}

}  // namespace

// Runs the step for the guide's own family, so a caller that cares which family is open compares
// Issniper first.
void Upgradepage::guide(int step) const {
    if (!Purchasegun::Mee) return;
    if (Purchasegun::Mee->Issniper)
        Purchasegun::Mee->Purchasesniper(step);
    else
        Purchasegun::Mee->Purchaseassault(step);
}

// Isvisited is static, so reopening a section or reloading the page adds nothing until the flag is
// cleared elsewhere.
void Upgradepage::count_visit() {
    if (Isvisited) return;
    settings::set_int(Upgradevisitcount, settings::get_int(Upgradevisitcount) + 1);
    Isvisited = true;
}

void Upgradepage::Sniperupgradeup() {
    // Set before the loop below, because Checkguns chooses slots, prices and ownership by it.
    Guntype = "Sniper";
    tween::fade(Buybtn, {.alpha = 0, .time = 0.01f});
    tween::move(Gundetailset, {.y = 0.09f, .time = 0.01f, .delay = 0.3f});
    tween::move(Snipergunset, {.y = -3, .time = 0.01f, .delay = 0.01f});
    fade_children(Gundetailset, {.alpha = 0, .time = 0.01f});
    fade_children(Snipergunset, {.alpha = 0, .time = 0.01f});
    tween::move(Gunupgradeset,
                {.x = UIResolutionSet::newPosX(0.35f), .time = 0.35f, .delay = 0.8f, .ease = Ease::linear});
    // The fade in waits until 0.5 s, when the details and the row have long been moved into place
    // while transparent.
    fade_children(Gundetailset, {.alpha = 1, .time = 0.5f, .delay = 0.5f});
    fade_children(Snipergunset, {.alpha = 1, .time = 0.5f, .delay = 0.5f});
    tween::fade(Buybtn, {.alpha = 1, .time = 0.5f, .delay = 0.7f});
    tween::move(Allgunset, {.y = 0.6f, .time = 0.01f, .delay = 0.5f});
    // The loop below leaves the last slot's text on the buy label; this puts back the shown gun's
    // text and refreshes its statistics.
    after(0.3f, &Upgradepage::Checkgunvalues);
    for (int slot = 0; slot < Sniperguns.count(); ++slot) Checkguns(slot);
    if (Purchasegun::Mee && Purchasegun::Mee->Issniper) Purchasegun::Mee->Purchasesniper(1);
    Gunnameobj->text = Snipergunnames[Snipercount];
    count_visit();
    tween::fade(Divider, {.alpha = 0, .time = 0.01f});
    tween::fade(Divider, {.alpha = 1, .time = 0.25f, .delay = 0.25f});
}

void Upgradepage::Assaultup() {
    // The rifle section may have left the share button up in place of the buy button.
    Buybtn->set_active(true);
    Fbconnectbtn->set_active(false);
    Guntype = "Assault";
    tween::move(Assaultgunset, {.y = -3, .time = 0.01f, .delay = 0.3f});
    tween::fade(Buybtn, {.alpha = 1, .time = 0.25f, .delay = 0.8f});
    tween::move(Gundetailset, {.y = 0.09f, .time = 0.01f, .delay = 0.3f});
    tween::move(Gunupgradeset,
                {.x = UIResolutionSet::newPosX(0.35f), .time = 0.35f, .delay = 0.8f, .ease = Ease::linear});
    fade_children(Assaultgunset, {.alpha = 0, .time = 0.01f});
    fade_children(Gundetailset, {.alpha = 1, .time = 0.5f, .delay = 0.8f});
    fade_children(Assaultgunset, {.alpha = 1, .time = 0.5f, .delay = 0.8f});
    tween::move(Allgunset, {.y = 0.6f, .time = 0.01f, .delay = 0.5f});
    after(0.3f, &Upgradepage::Checkgunvalues);
    for (int slot = 0; slot < Assaultguns.count(); ++slot) Checkguns(slot);
    if (Purchasegun::Mee && !Purchasegun::Mee->Issniper) Purchasegun::Mee->Purchaseassault(1);
    Gunnameobj->text = Assaultgunnames[Assaultcount];
    count_visit();
    tween::fade(Divider, {.alpha = 0, .time = 0.01f});
    tween::fade(Divider, {.alpha = 1, .time = 0.25f, .delay = 0.25f});
}

void Upgradepage::close_gun_section(bool sniper) {
    const Ease out_ease = sniper ? Ease::linear : Ease::out_back;
    const auto slot_row = sniper ? Snipergunset : Assaultgunset;
    // Ends at 0.28 s, just before an opening section places the same details at 0.3 s. With a
    // longer delay here the details could end up off the page.
    const auto drop_details = [&] { tween::move(Gundetailset, {.y = -10, .time = 0.01f, .delay = 0.27f}); };
    const auto hide_button = [&] { tween::fade(Buybtn, {.alpha = 0, .time = 0.25f}); };
    if (sniper) {
        drop_details();
        hide_button();
    } else {
        hide_button();
        drop_details();
    }
    // Runs until 0.55 s, while an opening section brings the panel back from 0.8 s.
    tween::move(Gunupgradeset, {.x = 15, .time = 0.35f, .delay = 0.2f, .ease = out_ease});
    fade_children(Gundetailset, {.alpha = 0, .time = 0.25f, .delay = 0.25f});
    fade_children(slot_row, {.alpha = 0, .time = 0.25f, .delay = 0.25f});
    tween::move(slot_row, {.y = -5, .time = 0.01f, .delay = 0.3f});
    // The rifle marker shifts by 15 from where it stands, so one at 2 goes to -13, while the
    // assault marker goes to -15 itself. The next pick_slot places either one afresh.
    if (sniper)
        tween::move_by(Sniperselect, {.x = -15, .time = 0.01f, .delay = 0.3f});
    else
        tween::move(Assaultselect, {.x = -15, .time = 0.01f, .delay = 0.3f});
    // Leaves at once; an opening section returns the set to 0.6 after 0.5 s.
    tween::move(Allgunset, {.y = 10, .time = 0.01f});
}

void Upgradepage::Sniperupgradedown() { close_gun_section(true); }

void Upgradepage::Assaultdown() { close_gun_section(false); }

void Upgradepage::Meleesetup() {
    Status = "Meleeup";
    tween::move(Meleeset, {.y = 0, .time = 0.01f});
    fade_children(Meleeset, {.alpha = 0, .time = 0.01f});
    // Starts at 0.5 s, when the children of a closing gun section have just finished fading.
    fade_children(Meleeset, {.alpha = 1, .time = 0.5f, .delay = 0.5f});
    tween::fade(Divider, {.alpha = 0, .time = 0.25f});
}

void Upgradepage::Meleesetdown() {
    Status = "Meleedown";
    // Waits for the 0.25 s fade to finish, so the set is already invisible when it jumps away.
    tween::move(Meleeset, {.y = -10, .time = 0.01f, .delay = 0.3f});
    fade_children(Meleeset, {.alpha = 0, .time = 0.25f});
}

// The loadout button, which shows the summary, comes and goes with the side buttons that it stands among.
void Upgradepage::Sidebuttonsup() {
    const float x = UIResolutionSet::newPosX(-6);
    float delay = 0.5f;
    for (const auto& button : {Sniperbtn, Assaultbtn, Meleebtn, Equipbtn, Bodyarmorbtn}) {
        tween::move(button, {.x = x, .time = 0.35f, .delay = delay, .ease = Ease::linear});
        // Staggers the buttons: they start at 0.5, 0.55, 0.6, 0.65 and 0.7 s, and the loadout
        // button follows at 0.75 s.
        delay += 0.05f;
    }
    tween::move(Currentupgrades, {.x = x, .time = 0.35f, .delay = delay, .ease = Ease::linear});
    // Sets off with the first button and stops beside the chosen one at clickedposy, in local
    // coordinates unlike the buttons.
    tween::move(Clickedbtn, {.x = UIResolutionSet::newPosX(-6),
                             .y = clickedposy,
                             .time = 0.35f,
                             .delay = 0.5f,
                             .ease = Ease::linear,
                             .local = true});
}

void Upgradepage::Sidebuttonsdown() {
    for (const auto& button : {Sniperbtn, Assaultbtn, Meleebtn, Equipbtn, Bodyarmorbtn, Currentupgrades})
        tween::move(button, {.x = parked_x, .time = 0.15f, .delay = 0.15f, .ease = Ease::in_back});
    // Sets off 0.1 s after the buttons and also returns to its parked height, from which
    // Sidebuttonsup later sends it to clickedposy.
    tween::move(Clickedbtn,
                {.x = parked_x, .y = parked_highlight_y, .time = 0.15f, .delay = 0.25f, .ease = Ease::in_back});
}
