#pragma once

class Site;

namespace desert {

/// A market street from (0, 0) along +z between terraces of houses, stalls on the right, to a raised square at
/// (1, 64) whose top is 1.2 high, and on between lower houses to the bridge at z 89.
void dress_market_street(Site& site);

/// A perch on a roof at (0, 0), 6.4 high, over a square with a well at (0, 32) and a mosque behind it at (0, 74).
/// The storehouse on the left at (-23, 30) has a roof 3.2 high.
void dress_mosque_square(Site& site);
/// A lane from a street at (0, -22) through a gateway at (0, 17) into a courtyard between arcades, with a dais 0.5 high
/// at (4.6, 52.6) and a terrace 1.2 high at (-8, 58.5) on its far side.
void dress_courtyard(Site& site);

/// The last houses of the town on the left and an open lot on the right, with a terrace 2.4 high at (-6, 42) whose
/// ramp rises from (-1, 30).
void dress_town_edge(Site& site);

}  // namespace desert
