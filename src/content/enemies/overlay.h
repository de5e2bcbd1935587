#pragma once

// What a soldier shows on the HUD.

#include "platform/scene/ref.h"
#include "platform/scene/template.h"

class MoveAI;

/// His health bar, with room for his name and a mark for when he has noticed the player.
Template health_bar_template(Ref<MoveAI> soldier);
Template bomb_icon_template();
Template knife_icon_template();
