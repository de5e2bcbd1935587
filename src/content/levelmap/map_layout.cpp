#include "content/levelmap/map_layout.h"

#include <cmath>

namespace map_layout {
namespace {

// The first seven share the first screen, which must hold them also at 4:3.
constexpr float first_screen_left = -4.5f;
constexpr float first_screen_spacing = 1.5f;
constexpr int first_screen_levels = 7;
constexpr float scroll_per_level = 1.65f;
/// Where the highest unlocked icon comes to rest once the map scrolls.
constexpr float resting_x = -2;

}  // namespace

Vec2 icon_position(int level) {
    const float x = level <= first_screen_levels ? first_screen_left + first_screen_spacing * (level - 1)
                                                 : scroll_per_level * level + resting_x;
    // The route winds up and down, clear of the top bar and the bottom edge.
    const float y = -0.45f + 1.35f * std::sin(0.9f * level + 0.4f) + 0.25f * std::sin(2.3f * level);
    return {x, y};
}

int theme_at(float x) {
    int theme = regions.front().theme;
    for (const Region& region : regions)
        if (x >= region.from_x) theme = region.theme;
    return theme;
}

std::string_view region_title(int theme) {
    static constexpr std::string_view titles[] = {"SHIPYARD", "DESERT TOWN", "MOUNTAIN BASE", "CITY ROOFTOPS",
                                                  "JUNGLE COMPOUND"};
    return titles[theme - 1];
}

}  // namespace map_layout
