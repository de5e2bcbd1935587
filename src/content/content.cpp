/*
 * Hands the scene registry a name and a builder for each scene. The five missions share one
 * builder, and a small lambda fixes the mission number for each.
 */
#include "content/content.h"

#include "content/missions/mission_scene.h"
#include "content/prototype/prototype_scene.h"
#include "content/results/result_scene.h"
#include "content/scenes/menu_scene.h"
#include "content/scenes/picker_scene.h"
#include "content/scenes/start_up.h"
#include "content/tutorials/tutorials.h"
#include "platform/scene/scenes.h"

void register_content() {
    // Shares its constant with launch, which loads the scene by the same name.
    scenes::add(first_scene, build_splash_scene);
    // launch also uses this name, as the load that it diverts for --scene, so the two must change
    // together.
    scenes::add("Premenu", build_premenu_scene);
    scenes::add("Loading", build_loading_scene);
    scenes::add("LEVEL1", [] { build_mission_scene(1); });
    scenes::add("LEVEL2", [] { build_mission_scene(2); });
    scenes::add("LEVEL3", [] { build_mission_scene(3); });
    scenes::add("LEVEL4", [] { build_mission_scene(4); });
    scenes::add("LEVEL5", [] { build_mission_scene(5); });
    scenes::add("Helplevel1", build_first_tutorial);
    scenes::add("Helplevel2", build_second_tutorial);
    scenes::add("Menu", build_menu_scene);
    scenes::add("Levelcomplete", build_result_scene);
    scenes::add("Prototype", build_prototype_scene);
    scenes::add("Picker", build_picker_scene);
    scenes::add("Movie", build_movie_scene);
}
