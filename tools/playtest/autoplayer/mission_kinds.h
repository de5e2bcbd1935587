#pragma once

#include "platform/list.h"
#include "platform/scene/object.h"

class MoveAI;

/// What a mission asks beyond its quota, as a player reads it from the scene and the HUD.
namespace mission_kinds {

/// The point that the mission is won at, if it has one that can be tapped now: a bomb to plant or to defuse.
Ref<Object> open_objective();
/// Whether the briefing named this enemy as the one to kill, as the name over his head shows.
bool is_named_target(const MoveAI& enemy);
/// Whether the objective can wait no longer: the bomb's countdown is running out.
bool is_urgent();
/// Whether he plays it from a perch, with the rifle alone.
bool is_sniper();
/// Whether being seen, or heard, loses the mission.
bool is_silent();
/// Whether the gun in hand is the rifle, not the assault gun.
bool holds_rifle();
/// Whether a shot from the gun in hand would lose the mission: a silent one, and no silencer on it.
bool must_stay_quiet();

/// The bombs worth a shot in a van mission, first first: the vans have set off and the marked one has not yet got
/// past where each would stop it.
List<Ref<Object>> bombs_to_shoot();
/// Whether a soldier is to be shot before any other who shows: the executioner, who will kill the hostage.
bool must_fall_first(const MoveAI& enemy);

}  // namespace mission_kinds
