#pragma once

class Site;

namespace mountain {

/// The base's main road from (0, 0) along +z between hangars on the left and huts on the right, past two
/// watchtowers, to a landing pad at (1, 70) beyond the last fence.
void dress_base_road(Site& site);
/// A trodden track from (0, 0) up along +z through the pines, round the ends of three bands of crags across it at z 18
/// (passed on the left), 42 (on the right) and 66 (on the left), past an open fence at z 79, to a radar dish on a
/// concrete apron around (1, 110).
void dress_radar_post(Site& site);
/// A yard from (0, 0) along +z to the steel doors of an ammunition bunker at (0, 55), dug into a bank whose top,
/// 3 high, is reached by a ramp on the right.
void dress_bunker_yard(Site& site);

/// A relay station at the top of a track: a fenced yard under a lattice mast at (-4, 60), a dish gantry on the left
/// whose stairs come down at (-8, 39), and a rock shelf on the right at (13, 34).
void dress_relay_station(Site& site);

/// A track from (0, 0) along +z past the commander's hut on the left at (-15, 40), into a fenced motor pool from
/// z 66, whose east gate at (22, 92) lets a road out to +x.
void dress_motor_pool(Site& site);

}  // namespace mountain
