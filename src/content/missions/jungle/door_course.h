#pragma once

#include <initializer_list>

#include "content/missions/mission.h"

namespace jungle {

/// Where the player's helicopter hovers, seen from above, and the pose in which he takes cover in its door.
struct Hover {
    float x = 0;
    float z = 0;
    Side side = Side::left;
};

/// How high the helicopter's floor hovers over the ground.
constexpr float hover_height = 9;

/// The player's course in the open door of a helicopter. He begins at the first hover point, and each of the others
/// is a cover point that the helicopter carries him to; its door faces +z, and the armoured lower half of the door
/// is his cover. Returns the cover points in order.
List<Ref<Object>> fly_door_course(Mission& m, std::initializer_list<Hover> hovers);

}  // namespace jungle
