#pragma once

class Site;

namespace desert {

/// A market street from (0, 0) along +z between terraces of houses, stalls on the right, to a raised square at
/// (1, 64) whose top is 1.2 high.
void dress_market_street(Site& site);

}  // namespace desert
