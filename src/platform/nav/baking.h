#pragma once

// Private to the navigation code.

#include <memory>
#include <vector>

#include "platform/nav/nav_mesh.h"
#include "platform/physics/shape.h"

class dtNavMesh;

namespace nav {

/// The mesh over some shapes; null if there is nowhere to walk.
std::unique_ptr<dtNavMesh> bake(const NavMesh& settings, const std::vector<physics::Shape>& shapes);

}  // namespace nav
