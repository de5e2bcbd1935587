#pragma once

class Site;

namespace city {

/// A roof of water tanks from (0, 0) along +z: skylights split it into two lanes, tanks and stair huts stand on
/// both flanks, and a plant deck 3 high with stairs on both sides closes it off from z = 60 to 68 and x = -10 to 10.
/// Behind it the roof runs on to z = 90, with a stair hut in its left corner.
void dress_tank_roof(Site& site);
/// A perch 3.4 high at (0, 0), a deck as high from z 12 to 42 on its right, and the guards' quarters across the far end
/// from x = -15 to the right edge and z = 76 to 82, with a strip behind them, to the roof's edge at z = 87, that the
/// perch does not see and that opens only to the left.
void dress_perch_roof(Site& site);

/// A roof that steps up: the lower roof from (0, 0) to a penthouse 3.4 high from z = 47 to 77, reached by stairs at
/// x = -9 and x = 13, whose top carries masts and dishes.
void dress_relay_roof(Site& site);

/// A terrace 3 high from z = -6 to 10, where the course starts, with stairs down at x = -2.5 and x = 12 to a roof with
/// a glass atrium round (1, 30) and two huts at its far end.
void dress_terrace_roof(Site& site);

/// A long roof under a lit sign at (10, 68), a lift machine room from x = -1 to 9 and z = 27 to 33 that hides its far
/// right from the near end, and a plant deck 3 high in the far left corner from x = -18 to -8 and
/// z = 52.5 to 59.5, whose stairs come down to x = -2.5.
void dress_billboard_roof(Site& site);

}  // namespace city
