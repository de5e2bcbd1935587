#pragma once

#include <memory>
#include <optional>

#include "platform/list.h"
#include "platform/math.h"
#include "platform/scene/component.h"

namespace nav {
class Surface;
}

/// Where agents can walk: built from the solid colliders on and below its object that belong to no body or agent,
/// as they are when it is first used. The newest live one holds.
class NavMesh : public Component {
public:
    Bounds area;  ///< only this much of the world; all of it if empty. A smaller one gives a finer mesh.
    float agent_radius = 0.35f;
    float agent_height = 1.8f;
    float step_height = 0.4f;
    float max_slope = 45;

    /// That of the mesh that holds; null if there is none.
    static const std::shared_ptr<nav::Surface>& current_surface();

private:
    void on_enable() override;
    void on_disable() override;

    std::shared_ptr<nav::Surface> surface_;
};

namespace nav {

/// The nearest point of the mesh, if one lies within `reach`.
std::optional<Vec3> nearest_point(Vec3 point, float reach = 2);
/// The corners of the shortest walk, both ends included. If the goal can't be reached it ends as near to it as it can.
List<Vec3> find_path(Vec3 from, Vec3 to);

/// For the engine: moves every live agent.
void step(float delta);

}  // namespace nav
