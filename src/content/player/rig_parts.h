#pragma once

// The parts of the player's rig that have a file of their own.

class Player;

/// The take-downs' stage, one set for each take-down, each with its own camera.
void add_takedown_sets(Player& player);
/// The bombs and knives that fly when he throws, and the first knife's camera.
void add_throwables(Player& player);
