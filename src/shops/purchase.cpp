/*
 * Holds the ownership strings' rules, the cash payment and the way back to the summary for the
 * shops.
 */
#include "shops/purchase.h"

#include <cmath>

#include "platform/device/settings.h"
#include "shops/currentupgradespage.h"
#include "upgrades/upgradepage.h"

namespace ownership {

std::string read(std::string_view key) { return settings::get_text(key); }

bool owns(const std::string& owned, int item) {
    return item >= 0 && item < static_cast<int>(owned.size()) && owned[item] == '1';
}

void set_owned(std::string& owned, int item) {
    if (item < 0) return;
    // Skipped items are filled in as not owned: "1" with item 3 becomes "1001".
    if (static_cast<int>(owned.size()) <= item) owned.resize(item + 1, '0');
    owned[item] = '1';
}

}  // namespace ownership

bool pay(float price, float& cash) {
    // In doubles, since a float can't hold every int, and what is left must stay one.
    const double stored = settings::get_int(Upgradepage::Earnedcash);
    cash = static_cast<float>(stored);
    // A refusal stores nothing, but `cash` already holds the current amount.
    if (stored < price) return false;
    const double left = stored - price;
    cash = static_cast<float>(left);
    // With 100 stored and a price of 30.5, `cash` becomes 69.5 and 70 is stored.
    settings::set_int(Upgradepage::Earnedcash, static_cast<int>(std::ceil(left)));
    if (Upgradepage::Mee) Upgradepage::Mee->Checkcash();
    return true;
}

void return_to_summary() {
    if (!Currentupgradespage::Mee) return;
    Currentupgradespage::Mee->Isinupgrade = "Upgrade";
    Currentupgradespage::Mee->Showcurrentupgrades();
}
