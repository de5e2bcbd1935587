#pragma once

class Site;

namespace desert {

/// A market street from (0, 0) along +z between terraces of houses, stalls on the right, to a raised square at
/// (1, 64) whose top is 1.2 high.
void dress_market_street(Site& site);

/// A perch on a roof at (0, 0), 6.4 high, over a square with a well at (0, 32) and a mosque behind it at (0, 74).
/// The storehouse on the left at (-23, 30) has a roof 3.2 high.
void dress_mosque_square(Site& site);

}  // namespace desert
