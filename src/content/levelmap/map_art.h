#pragma once

#include "platform/math.h"
#include "platform/render/picture.h"

// The level map's pictures that are drawn in code.

/// A level's badge: amber when it can be played, dark with a padlock when not.
Picture level_icon(bool open);
/// The glow on the ground under the chosen level.
Picture selection_ring();
/// A thin ring that grows and fades round the chosen level.
Picture pulse_ring();
/// A line of dots, along x or else along y.
Picture dotted_line(bool along_x);
/// A soft band of light that sweeps over the map.
Picture glint_bar();
/// The briefing's dimmed screen with a window at its middle onto the chosen level, and its two panels.
Picture briefing_backdrop(float window_radius, Vec2 panel_size, float panel_gap);
