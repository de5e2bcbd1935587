/*
 * Answers walking queries against the surface of the newest enabled mesh. Enabling a mesh only
 * lists it; the first query that needs its surface has it built, and disabling drops it. Both
 * queries work on the rough mesh and then put their points on the real ground.
 */
#include "platform/nav/nav_mesh.h"

#include "platform/nav/surface.h"
#include "platform/scene/roster.h"

namespace {

Roster<NavMesh> live_meshes;

}  // namespace

const std::shared_ptr<nav::Surface>& NavMesh::current_surface() {
    static const std::shared_ptr<nav::Surface> none;
    if (live_meshes.members().empty()) return none;
    NavMesh& newest = *live_meshes.members().back();
    if (!newest.surface_) newest.surface_ = std::make_shared<nav::Surface>(newest);
    return newest.surface_;
}

void NavMesh::on_enable() { live_meshes.add(*this); }

void NavMesh::on_disable() {
    live_meshes.remove(*this);
    surface_.reset();
}

namespace nav {

std::optional<Vec3> nearest_point(Vec3 point, float reach) {
    const auto& surface = NavMesh::current_surface();
    const auto spot = surface ? surface->nearest(point, Vec3(reach)) : std::nullopt;
    if (!spot) return {};
    const Vec3 on_ground{spot->point.x, surface->ground_height(spot->point), spot->point.z};
    // The search covers a box and the height has changed since, so the distance is measured again:
    // 1.5 off on each axis fits a reach of 2 but is 2.6 away.
    if (glm::distance(on_ground, point) > reach) return {};
    return on_ground;
}

List<Vec3> find_path(Vec3 from, Vec3 to) {
    const auto& surface = NavMesh::current_surface();
    const auto start = surface ? surface->spot_for(from) : std::nullopt;
    if (!start) return {};
    Route route(*surface, *start);
    route.aim_at(to);
    List<Vec3> corners{start->point};
    corners.insert(corners.end(), route.corners().begin(), route.corners().end());
    for (Vec3& corner : corners) corner.y = surface->ground_height(corner);
    return corners;
}

}  // namespace nav
