#pragma once

class Site;

namespace shipyard {

/// A road from (0, 0) along +z between container stacks, under a gantry, to a loading dock at (1, 64).
void dress_container_lanes(Site& site);
/// A perch on containers at (0, 0), over the yard where a hull is being built, with the sea behind it.
void dress_slipway(Site& site);

}  // namespace shipyard
