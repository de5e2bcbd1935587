#pragma once

// Flat shapes given by the points round them, in either direction.

#include <array>
#include <vector>

#include "platform/math.h"

/// Triangles that fill the outline, as indices of its points.
std::vector<std::array<std::size_t, 3>> outline_triangles(const std::vector<Vec2>& outline);
/// The outline with every edge moved inwards.
std::vector<Vec2> inset_outline(const std::vector<Vec2>& outline, float distance);
