/*
 * Builds a walkable mesh from solid colliders and plans ways over it. A Surface gathers the
 * shapes, has them baked and finds spots on the result. A Route keeps a corridor of polygons on
 * that surface and works out its corners again after each successful plan or move. Mesh heights
 * are rough, so ground_height casts a ray at the same colliders, known by their serials.
 */
#include "platform/nav/surface.h"

#include <array>
#include <utility>

#include "platform/nav/agent.h"
#include "platform/nav/baking.h"
#include "platform/physics/index.h"
#include "platform/scene/object.h"

namespace nav {

namespace {

constexpr int most_search_nodes = 4096;
constexpr int most_polygons = 256;
constexpr int most_corners = 64;
/// How far ahead a route looks for a straighter way.
constexpr float shortcut_range = 30;

// Climbs through the parents, so that a collider anywhere below an agent is kept out of the
// ground.
bool walks(const Object& object) { return object.get<Agent>() || (object.parent() && walks(*object.parent())); }

Vec3 point_at(const float* xyz) { return {xyz[0], xyz[1], xyz[2]}; }

}  // namespace

Surface::Surface(const NavMesh& source) {
    // The entries read below hold what their last refresh found, so pending changes must be taken
    // in first.
    physics::update_index();
    std::vector<physics::Shape> shapes;
    for (const auto& collider : source.object().all_in_tree<Collider>()) {
        const physics::Entry* entry = physics::Entry::of(*collider);
        if (!entry || !entry->is_solid() || entry->body || walks(collider->object())) continue;
        shapes.push_back(entry->shape);
        ground_.push_back(entry->serial());
    }
    // The binary search in ground_height needs them in order.
    std::ranges::sort(ground_);
    mesh_ = bake(source, shapes);
    if (mesh_ && dtStatusFailed(query_.init(mesh_.get(), most_search_nodes))) mesh_.reset();
}

std::optional<Spot> Surface::nearest(Vec3 point, Vec3 reach) const {
    Spot spot;
    if (mesh_) query_.findNearestPoly(&point.x, &reach.x, &filter_, &spot.polygon, &spot.point.x);
    // The query picks polygons by their bounds, so its nearest point may still lie outside the
    // box. A polygon of 0 means that nothing was found.
    if (!spot.polygon || glm::any(glm::greaterThan(glm::abs(spot.point - point), reach))) return {};
    return spot;
}

std::optional<Spot> Surface::spot_for(Vec3 point) const {
    // A point in the air means the ground below it, not a ledge beside it.
    constexpr float downward_bias = 0.6f;
    // Small boxes come first, so the wide search is paid for only when they find nothing. With the
    // bias, a point 1 above the floor is 0.4 from it, and 0.78 from a ledge level with the point
    // and 0.5 aside; without it the ledge would win.
    for (float reach : {2.0f, 8.0f, 1000.0f})
        if (const auto spot = nearest(point - axis::up * downward_bias, Vec3(reach))) return spot;
    return {};
}

// The ground does not move, so the index need not be brought up to date for it.
float Surface::ground_height(Vec3 point) const {
    constexpr float above = 0.4f, below = 0.6f;
    // The ray starts 0.4 above the point and is 1 long. A hit after 0.3 puts the ground 0.1 above
    // the point; with no hit the mesh's own height stands.
    const auto found =
        physics::nearest_along({point + axis::up * above, -axis::up}, above + below,
                               [&](const auto& entry) { return std::ranges::binary_search(ground_, entry.serial()); });
    return found ? point.y + above - found->crossing.distance : point.y;
}

Route::Route(Surface& surface, Spot start) : surface_(surface) {
    corridor_.init(most_polygons + 1);
    corridor_.reset(start.polygon, &start.point.x);
}

Vec3 Route::position() const { return point_at(corridor_.getPos()); }

void Route::aim_at(Vec3 goal) {
    const auto end = surface_.spot_for(goal);
    // With no spot for the goal, or no path below, the earlier way stays as it was.
    if (!end) return;
    std::array<dtPolyRef, most_polygons> polygons;
    int count = 0;
    surface_.query_.findPath(corridor_.getFirstPoly(), end->polygon, corridor_.getPos(), &end->point.x,
                             &surface_.filter_, polygons.data(), &count, most_polygons);
    if (count == 0) return;
    Vec3 reachable;
    // A path that falls short ends in another polygon than the goal's, and the corridor's target
    // has to lie in its last one.
    surface_.query_.closestPointOnPoly(polygons[count - 1], &end->point.x, &reachable.x, nullptr);
    corridor_.setCorridor(&reachable.x, polygons.data(), count);
    if (polygons[count - 1] != end->polygon)
        corridor_.moveTargetPosition(&end->point.x, &surface_.query_, &surface_.filter_);
    find_corners();
}

void Route::find_corners() {
    std::array<float, 3 * most_corners> points;
    std::array<unsigned char, most_corners> flags;
    std::array<dtPolyRef, most_corners> polygons;
    const auto find = [&] {
        return corridor_.findCorners(points.data(), flags.data(), polygons.data(), most_corners, &surface_.query_,
                                     &surface_.filter_);
    };
    int count = find();
    // The search goes from edge to edge of large polygons, and may bend where nothing is in the way.
    if (count > 1) {
        // Each corner takes three floats, so this aims at the second one. The call may change the
        // corridor, which makes the corners found before it out of date.
        corridor_.optimizePathVisibility(&points[3], shortcut_range, &surface_.query_, &surface_.filter_);
        count = find();
    }
    corners_.clear();
    for (int i = 0; i < count; ++i) corners_.push_back(point_at(&points[3 * i]));
}

float Route::length() const {
    float sum = 0;
    Vec3 from = position();
    // The exchange hands over the old start of the leg and moves on to its end. Heights are left
    // out, as in point_after, so the two agree on distances.
    for (Vec3 corner : corners_) sum += level_distance(std::exchange(from, corner), corner);
    return sum;
}

Vec3 Route::point_after(float distance) const {
    Vec3 from = position();
    for (Vec3 corner : corners_) {
        const float leg = level_distance(from, corner);
        // With legs of 3 and 4, a distance of 5 leaves 2 for the second leg and gives its middle.
        // From zero up, the strict comparison also keeps a leg of no length from being divided by;
        // past the end, the last corner is returned.
        if (distance < leg) return blend(from, corner, distance / leg);
        distance -= leg;
        from = corner;
    }
    return from;
}

void Route::move_to(Vec3 point) {
    corridor_.movePosition(&point.x, &surface_.query_, &surface_.filter_);
    find_corners();
}

}  // namespace nav
