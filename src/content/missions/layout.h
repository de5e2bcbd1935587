#pragma once

#include <span>
#include <string_view>

class Mission;
struct Place;

enum class Objective {
    assault,  ///< fight from cover to cover until the quota is met
    sniper,   ///< the quota, from a perch
    target,   ///< kill a named enemy
    hostage,
    silent,
    plant,
    defuse,
    extraction,
    helicopter,  ///< bring down the gunner in an enemy helicopter
    vans,
    barrels,
    boss,
};

/// One of the 25 missions that the levels play in turn. Its numbers are in scripts/make-levels.
struct Layout {
    int number;
    int theme;  ///< it is played in the scene "LEVEL" followed by this
    Objective objective;
    std::string_view title;
    // The two lines of the briefing on the level map. They name no number, since those grow from round to round.
    std::string_view kill_text;
    std::string_view find_text;
    void (*plan)(Mission&);
};

/// By number.
std::span<const Layout> all_layouts();
/// The layout that a level plays; null if there is none.
const Layout* layout_for_level(int level);

constexpr int theme_count = 5;
/// Where a theme's missions take place, for the level map.
std::string_view place_name(int theme);
