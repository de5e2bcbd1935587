#pragma once

// The landmarks of the old town, round the square and the courtyards away from the street.

#include "content/places/desert/desert.h"

namespace desert {

/// A hall with a tiled dome and an arched door on its +z side. Its roof is no floor.
Prop domed_hall(Vec3 size, Color walls);
/// A minaret about 20 high with a balcony at 13.
void minaret(Scenery& scenery);
/// A stone well with its winch, 1.9 across.
void well(Scenery& scenery);
/// A round basin 4.4 across, 0.6 high, with a spout in the middle.
void fountain(Scenery& scenery);
/// A plastered step whose top is a floor.
Prop dais(Vec3 size, Color color);
/// A row of pointed arches along x, 3.4 apart and 3 deep, open to +z under a flat roof.
Prop arcade(int arches, float height, Color walls);

}  // namespace desert
