#pragma once

// What lies flat on the ground. Sizes are (across x, along z).

#include "content/places/scenery.h"

namespace props {

/// Heights at which flat things lie over one another without flickering.
namespace coat {
constexpr float patch = 0.012f;
constexpr float road = 0.024f;
constexpr float stain = 0.036f;
constexpr float paint = 0.048f;
}  // namespace coat

/// Level, solid ground in square slabs whose shades differ by up to `variety`, with joints if `joint` is above 0.
Prop paving(Vec2 size, float slab, Color color, Surface surface, float variety = 0.04f, float joint = 0);
/// Asphalt along z with edge lines and a dashed middle.
Prop road(Vec2 size);
/// A ragged blot: oil, a puddle, sand, snow.
Prop stain(float radius, Color color);
/// A rectangle of other ground.
Prop patch(Vec2 size, Color color);
/// A painted line along z.
Prop line(float length, Color color, float width = 0.18f);
/// A painted outline with slanting stripes: keep clear.
Prop hatching(Vec2 size, Color color);
/// A row of painted bays side by side along x.
Prop bays(int count, Vec2 each, Color color);
/// A painted arrow that points along +z.
Prop arrow(Color color);

}  // namespace props
