#pragma once

#include <string>
#include <vector>

#include "playtest/driver.h"

/// Spends earned cash on the loadout page by touches, as a careful player does before each mission:
/// 0. the best gun of each kind that is owned, since the page hands out the first ones each time it opens;
/// 1. the cheapest gun not yet owned, of either kind, once the cash covers it and the kit of 2, 4 and 5 after it,
///    taken up at once;
/// 2. a silencer for each gun that a silent mission is played with, as its briefing on the map tells;
/// 3. then the cheapest next magazine or scope of a gun in hand, while the cash left still holds half the price of
///    the next gun to save for, and the best armor after a new gun;
/// 4. one medikit and one knife in stock, buying a pack of one when out;
/// 5. the best armor for at most a twentieth of the cash, or a tenth after a lost mission; the best of all after a new
///    gun, which was bought only if it left that much.
/// Closes the energy popup when it comes up in the way. Starts and ends on the page's summary, and gives what it
/// bought. Fails if a purchase that the cash covers is refused.
std::vector<std::string> shop_before_mission(Driver& game, bool after_loss);

/// The guns owned, by the names that `shop_before_mission` gives.
std::vector<std::string> owned_guns();
