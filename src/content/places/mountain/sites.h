#pragma once

class Site;

namespace mountain {

/// The base's main road from (0, 0) along +z between hangars on the left and huts on the right, past two
/// watchtowers, to a landing pad at (1, 70) beyond the last fence.
void dress_base_road(Site& site);

}  // namespace mountain
