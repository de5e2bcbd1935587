#pragma once

// What is built: things to stand on, and buildings. Sizes are (width, height, depth).

#include "content/places/scenery.h"

namespace props {

/// A steel deck on braced legs. Its top is a floor.
Prop deck(Vec3 size, Color steel);
/// A solid block with a rim, such as a loading dock. Its top is a floor.
Prop platform(Vec3 size, Color color);
/// A solid slope that rises along +z; its origin is the middle of its foot. Keep it under 30 degrees.
Prop ramp(Vec3 size, Color color);
/// The same as open steel stairs with handrails, at least 1.8 wide if people are to use them.
Prop stairs(Vec3 size, Color steel);
/// A handrail along x. It is only seen, so that shots pass.
Prop railing(float length, Color color);
/// A wall along x with piers and a coping.
Prop wall(float length, float height, Color color);

/// A warehouse with a pitched roof whose ridge runs along x, and roller doors on both long sides.
Prop warehouse(Vec3 size, Color walls, Color trim);
/// A block with rows of windows and a flat roof, which is a floor.
Prop office(Vec3 size, Color walls, Paint windows);
Prop storage_tank(float radius, float height, Color color, Color band);
/// A mast with a bank of floodlights that face +z.
Prop floodlight_mast(float height);

// For skylines: only seen

/// A low-sided hill or mountain; from `cap_from` (0 to 1) up it has the colour `cap`.
Prop hill(float radius, float height, Color color, Color cap, float cap_from = 0.6f);
/// A cluster of puffs about `width` across, which ignores the light.
Prop cloud(float width, Color color);

}  // namespace props
