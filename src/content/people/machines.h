#pragma once

#include <memory>
#include <string_view>

#include "platform/anim/animator.h"

using Machine = std::shared_ptr<const StateMachine>;

Machine player_machine();
Machine gun_arms_machine();
Machine soldier_machine();
Machine hostage_machine();

/// The clip of one of a machine's states.
Clip clip_of(const Machine& machine, std::string_view state);

/// Looping poses for menus, portraits and scenery.
namespace showpiece {

Clip at_ease();  ///< standing, gun held low across the body
Clip aiming();
Clip kneeling();

}  // namespace showpiece
