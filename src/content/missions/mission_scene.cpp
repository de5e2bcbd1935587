/*
 * Sets up a mission's scene in a fixed order: HUD, controller, then the layout, which is filled by
 * running a plan on a temporary Mission. A theme's scene takes its plan from the selected level; a
 * single-plan scene is handed one and skips the level list. Both go through the same fill step, so
 * a plan meets the same conditions either way.
 */
#include "content/missions/mission_scene.h"

#include <algorithm>

#include "content/hud/hud.h"
#include "content/missions/layout.h"
#include "content/missions/mission.h"
#include "content/places/places.h"
#include "flow/leveltarget.h"
#include "flow/showlevels.h"
#include "levelmap/levelselection.h"
#include "platform/audio/sound_source.h"
#include "platform/log.h"
#include "platform/scene/scenes.h"

namespace {

constexpr int jungle_theme = 5;

/// First the HUD, then the controller: both must exist before any spawner runs.
Leveltarget& add_hud_and_controller() {
    build_hud();
    return scenes::create("Leveltarget").add<Leveltarget>();
}

void fill(Object& layout, Leveltarget& controller, const Place& place, const std::function<void(Mission&)>& plan) {
    Mission mission(layout, controller, place);
    plan(mission);
    mission.finish();
}

// Falls back to the theme's first layout in list order and writes its number to Selectedlevel, so
// the selection agrees with what gets built. Without a layout it returns null and changes nothing.
const Layout* select_layout(int theme) {
    const Layout* chosen = layout_for_level(Levelselection::Selectedlevel);
    if (chosen && chosen->theme == theme) return chosen;
    const auto first = std::ranges::find(all_layouts(), theme, &Layout::theme);
    if (first == all_layouts().end()) return nullptr;
    Levelselection::Selectedlevel = first->number;
    return &*first;
}

}  // namespace

void build_mission_scene(int theme) {
    const Layout* chosen = select_layout(theme);
    if (!chosen) return logs::error("Theme {} has no layout", theme);
    Levelselection::Selectedthemenumber = theme;

    Leveltarget& controller = add_hud_and_controller();
    Object& levels = scenes::create("Levels");
    auto& chooser = levels.add<Showlevels>();
    // The jungle's music plays over the rotor of the helicopter that the player fires from.
    if (theme == jungle_theme) levels.add<SoundSource>();
    // Containers are pushed in number order, starting at 1, and switched off before the plan runs.
    // Only the chosen one is filled.
    for (int number = 1; number <= Showlevels::layout_count; ++number) {
        Object& layout = levels.add_child("Level" + std::to_string(number));
        layout.set_active(false);
        chooser.Totallevels.push_back(layout);
        if (number == chosen->number) fill(layout, controller, place_of_theme(theme), chosen->plan);
    }
}

void build_single_mission(const Place& place, const std::function<void(Mission&)>& plan) {
    Leveltarget& controller = add_hud_and_controller();
    fill(scenes::create("Layout"), controller, place, plan);
}
