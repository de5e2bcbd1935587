#pragma once

#include "platform/scene/object.h"

/// What a mission asks beyond its quota, as a player reads it from the scene and the HUD.
namespace mission_kinds {

/// The point that the mission is won at, if it has one that can be tapped now: a bomb to plant or to defuse.
Ref<Object> open_objective();
/// Whether the objective can wait no longer: the bomb's countdown is running out.
bool is_urgent();

}  // namespace mission_kinds
