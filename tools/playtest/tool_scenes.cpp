#include "playtest/tool_scenes.h"

#include "platform/scene/scenes.h"

void register_tool_scenes() {}
