/*
 * Gathers the mission layouts, which are defined elsewhere, into one table and finds the one that
 * a level plays. Showlevels first turns the level into a layout number, and the table is then
 * searched for the entry that bears it. Place names are looked up apart from this, by theme.
 */
#include <algorithm>

#include "content/missions/layout.h"
#include "flow/showlevels.h"
#include "platform/list.h"

extern const Layout container_lanes;
extern const Layout slipway;
extern const Layout market_street;
extern const Layout radar_post;
extern const Layout ammo_bunker;
extern const Layout quayside;
extern const Layout landing_zone;
extern const Layout hostage_dock;
extern const Layout tank_farm;
extern const Layout server_yard;
extern const Layout tank_roof;
extern const Layout mosque_square;
extern const Layout courtyard;
extern const Layout bridge_road;
extern const Layout town_edge;
extern const Layout river_compound;
extern const Layout river_crossing;
extern const Layout fuel_dump;
extern const Layout relay_roof;
extern const Layout relay_station;
extern const Layout quiet_perch;
extern const Layout terrace_roof;
extern const Layout checkpoint_road;
extern const Layout billboard_roof;
extern const Layout motor_pool;

std::span<const Layout> all_layouts() {
    // These are copies, made on the first call, so a pointer into the table is not the address of
    // the layout it was copied from.
    static const Layout by_number[] = {
        container_lanes, slipway,        market_street,  mosque_square,   courtyard,    radar_post, ammo_bunker,
        quayside,        billboard_roof, river_compound, bridge_road,     landing_zone, tank_roof,  hostage_dock,
        river_crossing,  relay_roof,     motor_pool,     checkpoint_road, quiet_perch,  town_edge,  tank_farm,
        fuel_dump,       server_yard,    relay_station,  terrace_roof,
    };
    return by_number;
}

// Matches the number field, not the position in the table. The result points into the static
// table, so it stays valid.
const Layout* layout_for_level(int level) {
    const auto found = std::ranges::find(all_layouts(), Showlevels::layout_of(level), &Layout::number);
    return found == all_layouts().end() ? nullptr : &*found;
}

std::string_view place_name(int theme) {
    static const List<std::string_view> names{"Shipyard", "Desert town", "Mountain base", "City rooftops",
                                              "Jungle compound"};
    // Themes count from 1 to theme_count: theme 2 reads index 1, "Desert town".
    return names[theme - 1];
}
