#pragma once

#include <string>
#include <string_view>

// What the shops' purchases share.

/// The stored strings that hold one character per item, "1" for owned. A string that is too short for an item reads
/// as not owning it, and grows when the item is bought.
namespace ownership {

std::string read(std::string_view key);
bool owns(const std::string& owned, int item);
void set_owned(std::string& owned, int item);

}  // namespace ownership

/// Shows the loadout summary again after an Equip, as from inside the upgrade page.
void return_to_summary();

/// Takes the price from the stored cash, if that covers it, stores what is left, rounded up, and shows it on the
/// upgrade page. `cash` is left at what the cash became, as a real. What the caller stores in the same frame is
/// committed together with it.
bool pay(float price, float& cash);
