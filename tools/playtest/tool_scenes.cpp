/*
 * Adds three scenes by name with their build functions and leaves the site and patroller scenes to
 * their own register functions.
 */
#include "playtest/tool_scenes.h"

#include "gallery/gallery.h"
#include "gallery/gun_rack.h"
#include "platform/scene/scenes.h"
#include "playtest/patrollers.h"
#include "playtest/site_scenes.h"
#include "playtest/social_scene.h"

void register_tool_scenes() {
    register_site_scenes();
    register_patroller_scene();
    scenes::add("Gallery", build_gallery);
    scenes::add("Armoury", build_armoury);
    scenes::add("Social", build_social_scene);
}
