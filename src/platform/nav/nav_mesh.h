#pragma once

#include <optional>

#include "platform/list.h"
#include "platform/math.h"
#include "platform/scene/component.h"

/// Where agents can walk: built from the solid colliders on and below its object that belong to no body.
/// The newest live one holds.
class NavMesh : public Component {
public:
    Bounds area;  ///< only this much of the world; all of it if empty
    float agent_radius = 0.35f;
    float agent_height = 1.8f;
    float step_height = 0.4f;
    float max_slope = 45;
};

namespace nav {

/// The nearest point of the mesh, if one lies within `reach`.
std::optional<Vec3> nearest_point(Vec3 point, float reach = 2);
/// The corners of the shortest walk. If the goal can't be reached it ends as near to it as it can.
List<Vec3> find_path(Vec3 from, Vec3 to);

/// For the engine: moves every live agent.
void step(float delta);

}  // namespace nav
