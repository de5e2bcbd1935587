#pragma once

#include "platform/scene/template.h"

/// A plain patrolling enemy with a rifle, who fights without cover once the alert is on. His root is 1 above the
/// ground. The scene gives him an object named "Waypoints" with points under it, and a player.
Template patroller_template();
