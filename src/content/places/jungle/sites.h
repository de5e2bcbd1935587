#pragma once

class Site;

namespace jungle {

/// The compound on both banks of the river, which runs along z through (0, 0): huts on stilts and a jetty on the
/// left bank, the stores and a watchtower on the right, a footbridge between them at z 48. The river itself stays
/// clear for a helicopter to fly up.
void dress_river_compound(Site& site);

}  // namespace jungle
