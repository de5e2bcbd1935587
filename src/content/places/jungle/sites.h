#pragma once

class Site;

namespace jungle {

/// The compound on both banks of the river, which runs along z through (0, 0): huts on stilts and a jetty on the
/// left bank, the stores and a watchtower on the right, a footbridge between them at z 48. The river itself stays
/// clear for a helicopter to fly up. Upstream, a stockade on the left bank at z 63 and one on the right at z 79.
void dress_river_compound(Site& site);

/// A camp on the near bank of a river that runs along x through (0, 44): a longhouse and a watchtower on the left,
/// sheds and a hut on the right; over a footbridge at x -3, the house of the camp's master in a stockaded yard.
void dress_river_crossing(Site& site);

/// The fuel dump on the right bank of a river that runs along z through (-13, 0): drums stacked by the stores and the
/// guards' hut, a jetty where the boats take on fuel, and up the track a stockaded yard round the tanker at z 68.
void dress_fuel_dump(Site& site);

}  // namespace jungle
