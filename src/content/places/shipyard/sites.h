#pragma once

class Site;

namespace shipyard {

/// A road from (0, 0) along +z between container stacks, under a gantry, to a loading dock at (1, 64).
void dress_container_lanes(Site& site);
/// A perch on containers at (0, 0), over the yard where a hull is being built, with the sea behind it.
void dress_slipway(Site& site);
/// The quay's edge along x = 18, open to the sea on the right, stacks on the left and a loading deck at (2, 57).
void dress_quayside(Site& site);
/// A yard of fuel tanks, the nearest at (-9, 57), behind a pipe bridge whose deck at (2, 61) is 3.5 high, and a pipe
/// rack across the road at (0.5, 44.5) whose pipes begin 2.8 up.
void dress_tank_farm(Site& site);
/// Cabins and stacks round a roofed stand at (0, 57) that shelters a server rack, whose roofs at (-9, 47) and
/// (9, 48) are floors.
void dress_server_yard(Site& site);
/// A loading dock whose low end at (4.5, 52) is 0.5 high, behind a container at (3.5, 42), between stacks and a
/// warehouse.
void dress_hostage_dock(Site& site);

}  // namespace shipyard
