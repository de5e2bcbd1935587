/*
 * Shows, sells and equips the guns of both families. Most methods take the family from Guntype,
 * while pick_slot takes it from the touched slot's parent. Ownership and cash live in the
 * settings, and Checkguns turns them into the buy label, the lock and a delayed change of model.
 * Purchases and picks both end up there, so what is shown follows what is stored.
 */
#include <string>

#include "flow/slot_string.h"
#include "menu/menusounds.h"
#include "platform/device/settings.h"
#include "platform/log.h"
#include "platform/render/text.h"
#include "platform/texts.h"
#include "platform/tween/tween.h"
#include "upgrades/gunupgradesetup.h"
#include "upgrades/purchasegun.h"
#include "upgrades/upgradepage.h"

namespace {

constexpr const char* owned_text = "EQUIP";
/// The one rifle that the share button stands in for while it is not owned.
constexpr int shared_rifle_slot = 2;

void play_click(int clip) {
    if (Menusounds::Mee) Menusounds::Mee->Playbuttonsound(clip);
}

}  // namespace

bool Upgradepage::owns(bool sniper, int slot) const { return slot_string::stored(ownership_key(sniper), slot) == 1; }

// Buytext is shared by all slots, so the last call decides what it reads. The sections loop over
// the slots and then rely on a delayed Checkgunvalues to bring back the shown gun's text.
void Upgradepage::Checkguns(int Gunnumber) {
    const bool sniper = sniper_family();
    if (owns(sniper, Gunnumber)) {
        Buytext->text = owned_text;
        const auto& slots = sniper ? Sniperguns : Assaultguns;
        if (auto lock = slots[Gunnumber]->child("Lock"); lock && lock->active()) lock->set_active(false);
        logs::debug("{}", sniper ? "In sniper" : "In Assault");
    } else {
        Buytext->text = number_text((sniper ? Snippercosts : Assaultcosts)[Gunnumber]);
    }
    // The wait matches the 0.2 s in which pick_slot shrinks the gun set, so the models change when
    // it is smallest.
    after(0.2f, &Upgradepage::Changetextnow);
    Checkcash();
}

void Upgradepage::Purchaseguns(int Gunnumber) {
    const bool sniper = sniper_family();
    Cashavailable = settings::get_int(Earnedcash);
    const float price = (sniper ? Snippercosts : Assaultcosts)[Gunnumber];
    // The buy label may still show a price for a gun that is owned by now: that gun is never paid for twice.
    if (!owns(sniper, Gunnumber) && price <= static_cast<float>(Cashavailable)) {
        Cashavailable -= static_cast<int>(price);
        // Ownership and cash are both stored before Checkcash and Checkguns, which read them back
        // from the settings.
        slot_string::store(ownership_key(sniper), Gunnumber, 1);
        settings::set_int(Earnedcash, Cashavailable);
        Checkcash();
    }
    Checkguns(Gunnumber);
}

void Upgradepage::Changetextnow() {
    const bool sniper = sniper_family();
    const int shown = sniper ? Snipercount : Assaultcount;
    const auto& models = sniper ? Snipergun3d : Assaultgun3d;
    const auto& others = sniper ? Assaultgun3d : Snipergun3d;
    // One index runs through both lists, so they need the same length.
    for (int i = 0; i < models.count(); ++i) {
        models[i]->set_active(i == shown);
        others[i]->set_active(false);
    }
    Gunchangeparticle->set_active(false);
}

void Upgradepage::Checkgunvalues() {
    const bool sniper = sniper_family();
    const int shown = sniper ? Snipercount : Assaultcount;
    if (auto* setup = slot_component(sniper, shown)) setup->Checkvalues();
    Checkguns(shown);
}

void Upgradepage::pick_slot(Object& slot, Gunupgradesetup& setup) {
    // Checkguns below goes by Guntype, so the parent's name and Guntype must agree on the family.
    const bool sniper = slot.parent() && slot.parent()->name == "Sniperguns";
    // Drops three characters and counts from zero: a name ending in "4" after them gives slot 3,
    // and one without a number gives slot 0. A name shorter than three characters makes substr
    // throw.
    const int index = parse_int(std::string_view(slot.name).substr(3)).value_or(1) - 1;
    int& shown = sniper ? Snipercount : Assaultcount;
    if (index != shown) {
        Gunchangeparticle->set_active(true);
        play_click(Menusounds::gun_click);
        tween::scale(Allgunset, {.x = 0.4f, .y = 0.4f, .time = 0.2f, .ease = Ease::linear});
        tween::scale(Allgunset, {.x = 1, .y = 1, .time = 0.1f, .delay = 0.2f, .ease = Ease::linear});
        if (!sniper) {
            Buybtn->set_active(true);
            Fbconnectbtn->set_active(false);
        }
    }
    // Set through the reference before the delayed Changetextnow reads the count.
    shown = index;
    Checkguns(index);
    const Vec3 at = slot.position();
    tween::move(sniper ? Sniperselect : Assaultselect, {.x = at.x + 0.1f, .y = at.y, .time = 0.01f});
    if (sniper) {
        Buybtn->set_active(true);
        Fbconnectbtn->set_active(false);
        // Comes after the buttons are reset, because it swaps them again while the shared rifle is
        // not owned.
        if (index == shared_rifle_slot) Unlockonfbconnect();
    }
    if (Purchasegun::Mee && Purchasegun::Mee->Issniper == sniper) guide(2);
    Gunnameobj->text = (sniper ? Snipergunnames : Assaultgunnames)[index];
    setup.Checkvalues();
}

void Upgradepage::Unlockonfbconnect() {
    Buybtn->set_active(false);
    Fbconnectbtn->set_active(true);
    tween::stop(Fbconnectbtn);
    tween::fade(Fbconnectbtn, {.alpha = 1, .time = 0.15f, .delay = 0.5f});
    if (owns(true, shared_rifle_slot)) {
        Buybtn->set_active(true);
        Fbconnectbtn->set_active(false);
    }
}

void Upgradepage::Checkallguns() {
    for (int index = 0; index < std::ssize(Sniperguns); ++index) Checkguns(index);
}

void Upgradepage::Unlocksnipergun() {
    // Stored first: the final Unlockonfbconnect then finds the rifle owned and leaves the buy
    // button up.
    slot_string::store(ownership_key(true), shared_rifle_slot, 1);
    Checkcash();
    Buybtn->set_active(true);
    Fbconnectbtn->set_active(false);
    Checkguns(shared_rifle_slot);
    Unlockonfbconnect();
}

/// Each family takes its shown gun only if the player owns it; otherwise it keeps the gun it had.
void Upgradepage::equip() {
    // The third rifle, slot 2, becomes weapon 9; the third assault gun becomes weapon 3.
    if (owns(true, Snipercount)) Selectedsnipergun = 7 + Snipercount;
    if (owns(false, Assaultcount)) Selectedassaultgun = 1 + Assaultcount;
}
