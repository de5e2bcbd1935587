#pragma once

#include <array>
#include <string_view>

#include "platform/math.h"

// Where things stand on the level map. Units are those of the map camera, which sees 8 units from bottom to top.

namespace map_layout {

/// The map page's own stretch of the world, far from the other pages, so that no ray of one reaches another.
constexpr float page_z = -500;
/// Half the height that the map camera sees.
constexpr float view_half_height = 4;

/// A drawn strip of the world, of this width and as high as the view and some more.
constexpr float tile_width = 12;
constexpr float tile_height = 9;
constexpr float first_tile_x = -12;
constexpr int tile_count = 18;

/// Where a level's icon stands in the map group. Past the seventh, the map scrolls by 1.65 a level, and the icons
/// keep that spacing so that the highest unlocked one always comes to rest at the same place.
Vec2 icon_position(int level);

/// The places of the world from left to right, as themes, and where each begins.
struct Region {
    int theme;
    float from_x;
};
constexpr std::array<Region, 5> regions{{{1, first_tile_x}, {2, 36}, {3, 72}, {4, 108}, {5, 144}}};
/// The theme of the region at a place.
int theme_at(float x);

/// Each theme's name on the map.
std::string_view region_title(int theme);

}  // namespace map_layout
