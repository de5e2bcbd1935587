#include "playtest/tool_scenes.h"

#include "gallery/gallery.h"
#include "platform/scene/scenes.h"

void register_tool_scenes() { scenes::add("Gallery", build_gallery); }
