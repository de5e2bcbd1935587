/*
 * Sets up the loadout page, looks up gun slots and leaves for a mission or the level page.
 * Start-up works partly through delayed calls, which read the page's state when they run.
 * Checkvalues both refreshes a slot and publishes its statistics to the whole family, so the last
 * slot refreshed decides what a mission gets.
 */
#include "upgrades/upgradepage.h"

#include <algorithm>

#include "flow/loading.h"
#include "levelmap/levelselection.h"
#include "menu/match3likepopups.h"
#include "platform/device/settings.h"
#include "platform/render/text.h"
#include "platform/scene/scenes.h"
#include "platform/tween/tween.h"
#include "upgrades/gunupgradesetup.h"

int Upgradepage::unlocked_level() {
    return std::clamp(settings::get_int(Levelsunlocked, 1), 1, Match3LikePopups::totalLevels + 1);
}

void Upgradepage::on_create() {
    Mee = this;
    Guntype = "Not";
    Checkcash();
    for (int slot = 0; slot < Sniperguns.count(); ++slot) Checkguns(slot);
    // Checkguns has queued Changetextnow for 0.2 s later; by then both counts are 0, so the first
    // model is the one shown.
    Snipercount = 0;
    Assaultcount = 0;
}

void Upgradepage::on_start() {
    Upgradestatus = "Upgradedown";
    after(0.25f, &Upgradepage::Checkgunvalues);
    tween::fade(Bg, {.alpha = 0, .time = 0.01f});
    // Both are static, so without this reset a choice from an earlier page would carry over.
    Selectedsnipergun = 7;
    Selectedassaultgun = 1;
    after(2.5f, &Upgradepage::Checkvaluesnow);
}

void Upgradepage::Checkcash() {
    if (Totalcash) Totalcash->text = std::to_string(settings::get_int(Earnedcash));
}

void Upgradepage::Setclick(Vec3 Pos) {
    Clickedbtn->set_position({Pos.x, Pos.y, Pos.z - 1});
    Isclicked = true;
    after(0.5f, &Upgradepage::Isclickfalse);
}

void Upgradepage::Buttonanim(Ref<Object> obj) {
    tween::punch_scale(obj, {.x = -0.25f, .y = -0.25f, .time = 0.75f, .ease = Ease::linear});
}

void Upgradepage::Checkvaluesnow() {
    for (bool sniper : {true, false})
        if (auto* setup = slot_component(sniper, 0)) setup->Checkvalues();
}

const char* Upgradepage::ownership_key(bool sniper) const { return sniper ? Snippergunsunlocked : Assaultgunsunlocked; }

// Null when the slot is out of range, its entry is empty or it has no setup component, so callers
// test the result.
Gunupgradesetup* Upgradepage::slot_component(bool sniper, int slot) const {
    const auto& slots = sniper ? Sniperguns : Assaultguns;
    return slots.has_index(slot) && slots[slot] ? slots[slot]->get<Gunupgradesetup>().get() : nullptr;
}

/// Hands the mission the statistics of the equipped guns, whichever guns were looked at since.
void Upgradepage::Gotolevel() {
    Isgotolevel = true;
    // Weapon numbers become slots here: rifle 9 is slot 2, assault gun 4 is slot 3. This must
    // precede the loading of the level.
    if (auto* sniper = slot_component(true, Selectedsnipergun - 7)) sniper->Checkvalues();
    if (auto* assault = slot_component(false, Selectedassaultgun - 1)) assault->Checkvalues();
    Loading::open("LEVEL" + std::to_string(Levelselection::Selectedthemenumber));
}

void Upgradepage::Goingback() {
    Upgradedown();
    Sniperupgradedown();
    Assaultdown();
    Meleesetdown();
    close_shops();
    if (Levelselection::Mee) Levelselection::Mee->Showlevelpage();
}
