/*
 * Shows and sells the magazine, scope and silencer levels of one gun and publishes the resulting
 * figures to static fields of Sniper or Weaponscript. A stored level counts the purchases made: 0
 * stands for the initial values, and level n uses entry n - 1 of the value lists and entry n of
 * the prices. Checkvalues ties it together by reading the levels, refreshing the three cells and
 * publishing. Each purchase goes through buy_level, which pays, stores the new level and runs
 * Checkvalues again.
 */
#include "upgrades/gunupgradesetup.h"

#include <cmath>

#include "flow/slot_string.h"
#include "platform/device/settings.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/physics/collider.h"
#include "platform/render/text.h"
#include "platform/texts.h"
#include "platform/tween/tween.h"
#include "player/sniper.h"
#include "player/weaponscript.h"
#include "upgrades/upgradepage.h"

namespace {

// Takes the place of the price once every level is bought.
constexpr const char* top_level_text = "EQUIP";

struct FamilyKeys {
    // Settings keys of one gun family; each string behind them has an entry per gun slot, counted
    // from 0.
    const char *owned, *magazine, *scope, *silencer;
};

FamilyKeys keys_of(bool sniper) {
    if (sniper)
        return {Upgradepage::Snippergunsunlocked, Upgradepage::Snippergunammo, Upgradepage::Snippergunscope,
                Upgradepage::Snippergunsilent};
    return {Upgradepage::Assaultgunsunlocked, Upgradepage::Assalutgunammo, Upgradepage::Assalutgunscope,
            Upgradepage::Assalutgunsilent};
}

// Text that isn't a number counts as 0.
float whole(std::string_view text) { return static_cast<float>(parse_int(text).value_or(0)); }

void set_text(const Ref<Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

/// A cell that sells its next level, or one that has sold them all and can no longer be touched.
void show_cell(const Ref<Text>& price, std::string text, bool for_sale) {
    set_text(price, std::move(text));
    const Ref<Object> cell = price->object().parent();
    // Switched both ways, because the same cells serve other guns: one disabled for a fully
    // upgraded gun must take touches again for the next.
    if (auto collider = cell->get<Collider>()) collider->set_enabled(for_sale);
    tween::fade(cell, {.alpha = for_sale ? 1.0f : 0.5f, .time = for_sale ? 0.05f : 0.5f, .local = true});
}

}  // namespace

void Gunupgradesetup::on_start() {
    for (const auto& price : {Ammoscosttext, Scopecosttext})
        tween::fade(price->object().parent(), {.alpha = 1, .time = 0.05f});
    after(2, &Gunupgradesetup::Checkvalues);
}

void Gunupgradesetup::on_frame() {
    if (input::key_pressed("Space")) Checkvalues();
}

// Gunnumber counts from 1 and slots from 0, so gun 1 is looked up in slot 0.
bool Gunupgradesetup::is_owned() const { return slot_string::stored(keys_of(Issnipergun).owned, Gunnumber - 1) == 1; }

// The levels must be read before the show methods, which derive the values from them, and publish
// comes last because it sends those values on.
void Gunupgradesetup::Checkvalues() {
    const FamilyKeys keys = keys_of(Issnipergun);
    const int slot = Gunnumber - 1;
    Gunindex = slot_string::stored(keys.owned, slot);
    // A stored level above the top, which no purchase writes, reads as the top one.
    Gunammoindex = std::min(slot_string::stored(keys.magazine, slot), Gunammocost.count());
    Gunscopeindex = std::min(slot_string::stored(keys.scope, slot), Gunscopecost.count());
    Gunsilentindex = std::min(slot_string::stored(keys.silencer, slot), Gunsielncercost.count());
    show_magazine();
    show_scope();
    show_silencer();
    publish();
}

void Gunupgradesetup::show_magazine() {
    const int k = Gunammoindex;
    const bool for_sale = k < Gunammocost.count();
    // At level 2 the gun has Gunammovalues[1], while the cell offers Gunammocost[2], the price of
    // the third level.
    Ammovalue = k == 0 ? whole(Initialmagazines) : Gunammovalues[k - 1];
    set_text(AssignMagazinetext, k == 0 ? Initialmagazines : number_text(Ammovalue));
    // The labels serve every gun of the page, so a spent magazine shows its own last reload time, not another's.
    set_text(AssignReloadtimetext, number_text(Reloadtime[for_sale ? k : Reloadtime.count() - 1]) + " sec");
    show_cell(Ammoscosttext, for_sale ? number_text(Gunammocost[k]) : top_level_text, for_sale);
}

// The scope follows the magazine's rule: what a label shows is what the gun gets, so every level bought counts.
void Gunupgradesetup::show_scope() {
    const int j = Gunscopeindex;
    const bool for_sale = j < Gunscopecost.count();
    if (j == 0) {
        // The initial texts are shown as they are written; only the published values are parsed
        // from them.
        Scopvalue = whole(Initialscope);
        Powevalue = parse_real(Initailpower).value_or(0);
        set_text(AssignScopetext, Initialscope);
        set_text(AssignStabilitytext, Initialstability);
        set_text(AssignPowertext, Initailpower);
    } else {
        Scopvalue = Gunscopevalues[j - 1];
        Powevalue = Power[j - 1];
        set_text(AssignScopetext, number_text(Scopvalue));
        set_text(AssignStabilitytext, number_text(Stability[j - 1]) + "%");
        set_text(AssignPowertext, number_text(Powevalue));
    }
    show_cell(Scopecosttext, for_sale ? number_text(Gunscopecost[j]) : top_level_text, for_sale);
}

void Gunupgradesetup::show_silencer() {
    const int s = Gunsilentindex;
    // The silencer works only when fully bought: with one price, level 1 gives 1, but with two
    // prices level 1 still gives 0 and level 2 gives 1.
    Silencevalue = s >= Gunsielncercost.count() ? 1 : 0;
    if (s == 0 || Silencevalue == 1)
        show_cell(Silencercosttext, s == 0 ? number_text(Gunsielncercost[0]) : top_level_text, s == 0);
}

void Gunupgradesetup::publish() const {
    // Four of these are plain numbers in a fixed order of power, magazine, scope and silence, so a
    // swap would go unnoticed by the compiler.
    publish_gun_statistics(Issnipergun, Powevalue, Ammovalue, Scopvalue, Silencevalue);
}

/// Power is a fraction of a hundred hits' worth: 0.45 and 0.5 give 45 and 50.
void publish_gun_statistics(bool sniper, float power, float magazine, float scope, float silence) {
    // Most decimal fractions aren't exact in binary, so the product may miss its whole number
    // slightly; rounding puts it there.
    const float hundredths = std::round(power * 100);
    // There is one set of fields per family, so the gun published last replaces the figures of the
    // one before.
    if (sniper) {
        Sniper::Powervalue = hundredths;
        Sniper::Magazinesvalue = magazine;
        Sniper::Scopevalue = scope;
        Sniper::Silencevalue = silence;
    } else {
        Weaponscript::Powervalue = hundredths;
        Weaponscript::Magazinesvalue = magazine;
        Weaponscript::Scopevalue = scope;
        Weaponscript::Silencevalue = silence;
    }
}

// `level` is both the number of levels bought and the index of the next price. The rule matters
// only when price and cash are equal: 500 against 500 passes at_least and fails more_than.
bool Gunupgradesetup::buy_level(const char* key, int level, const List<float>& prices, Cash rule) {
    if (!prices.has_index(level)) return false;  // every level is bought
    const float price = prices[level];
    const int cash = settings::get_int(Upgradepage::Earnedcash);
    const bool affordable =
        rule == Cash::at_least ? price <= static_cast<float>(cash) : price < static_cast<float>(cash);
    // The cells stay touchable for a gun that is only being looked at; only its owner may upgrade it.
    if (!is_owned() || !affordable) return false;
    // The price loses its fraction before the subtraction: 100 less a price of 99.5 leaves 1.
    settings::set_int(Upgradepage::Earnedcash, cash - static_cast<int>(price));
    slot_string::store(key, Gunnumber - 1, level + 1);
    // Refreshes the level fields that the purchase methods pass in; without it the next touch
    // would pay for the same level again.
    Checkvalues();
    return true;
}

void Gunupgradesetup::Purchasemagazines() {
    logs::debug("Earned cash{}", settings::get_int(Upgradepage::Earnedcash));
    // False also covers a gun that isn't owned and a magazine at its top level, not just too
    // little cash.
    if (!buy_level(keys_of(Issnipergun).magazine, Gunammoindex, Gunammocost, Cash::at_least))
        logs::debug("No inventory");
}

void Gunupgradesetup::Purchasescopes() {
    buy_level(keys_of(Issnipergun).scope, Gunscopeindex, Gunscopecost, Cash::more_than);
}

// The argument is used as the slot as it stands, with no 1 taken off as for Gunnumber. Labels and
// published values stay as they are until the next Checkvalues.
void Gunupgradesetup::Clearsilencers(int Assignedgunnumber) {
    slot_string::store(keys_of(Issnipergun).silencer, Assignedgunnumber, 0);
}

void Gunupgradesetup::Purchasesilencers() {
    buy_level(keys_of(Issnipergun).silencer, Gunsilentindex, Gunsielncercost, Cash::more_than);
}
