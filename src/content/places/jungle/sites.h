#pragma once

class Site;

namespace jungle {

/// The compound on both banks of the river, which runs along z through (0, 0): huts on stilts and a jetty on the
/// left bank, the stores and a watchtower on the right, a footbridge between them at z 48. The river itself stays
/// clear for a helicopter to fly up.
void dress_river_compound(Site& site);

/// A camp on the near bank of a river that runs along x through (0, 44): a longhouse and a watchtower on the left,
/// sheds and a hut on the right; over a footbridge at x -3, the house of the camp's master under the far trees.
void dress_river_crossing(Site& site);

}  // namespace jungle
