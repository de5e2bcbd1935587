#pragma once

// Private to the navigation code.

#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include "platform/nav/nav_mesh.h"

namespace nav {

inline Vec3 level(Vec3 v) { return {v.x, 0, v.z}; }
inline float level_distance(Vec3 a, Vec3 b) { return glm::length(level(b - a)); }

/// A point of the mesh, and the polygon that it lies in.
struct Spot {
    dtPolyRef polygon = 0;
    Vec3 point{};
};

/// A navigation mesh that has been built.
class Surface {
public:
    explicit Surface(const NavMesh& source);

    /// The nearest spot that lies no farther away than `reach` along each axis.
    std::optional<Spot> nearest(Vec3 point, Vec3 reach) const;
    /// The spot that is meant by a point on the ground or above it, however far off.
    std::optional<Spot> spot_for(Vec3 point) const;
    /// The height of the real ground at a point of the mesh, which itself is only roughly there.
    float ground_height(Vec3 point) const;

private:
    friend class Route;

    std::vector<std::uint64_t> ground_;  ///< the serials of the colliders that it was built from, sorted
    std::unique_ptr<dtNavMesh> mesh_;
    dtNavMeshQuery query_;
    dtQueryFilter filter_;
};

/// A place on a surface, and the way from there to a goal. The surface must be there whenever it is used.
class Route {
public:
    Route(Surface& surface, Spot start);

    Vec3 position() const;
    /// Plans the way to a point, or to as near to it as can be reached.
    void aim_at(Vec3 goal);
    /// Those that lie ahead, the end included; none once it is there.
    const std::vector<Vec3>& corners() const { return corners_; }
    float length() const;
    /// The point so far along the way.
    Vec3 point_after(float distance) const;
    /// Slides over the mesh towards a point close by.
    void move_to(Vec3 point);

private:
    void find_corners();

    Surface& surface_;
    dtPathCorridor corridor_;
    std::vector<Vec3> corners_;
};

}  // namespace nav
