/*
 * Tests whether two polygons overlap in the world's xy plane, and lists the live ones. Crossing
 * edges settle most of it; failing that, one polygon may lie wholly inside the other. Both tests
 * rest on the same count of edges that a segment crosses.
 */
#include "platform/physics/flat_collider.h"

#include "platform/physics/triggers.h"

namespace {

using Polygon = std::vector<Vec2>;

Roster<FlatCollider> live_colliders;

Polygon in_world(const FlatCollider& collider) {
    Polygon polygon;
    for (Vec2 corner : collider.outline) polygon.emplace_back(collider.object().to_world({corner, 0}));
    return polygon;
}

bool lies_left(Vec2 point, Vec2 from, Vec2 to) {
    return (to.x - from.x) * (point.y - from.y) > (to.y - from.y) * (point.x - from.x);
}

int edges_crossed(const Polygon& polygon, Vec2 from, Vec2 to) {
    int count = 0;
    // Starting from the last corner takes in the closing edge. The polygon must not be empty,
    // which overlaps makes sure of.
    Vec2 a = polygon.back();
    for (Vec2 b : polygon) {
        count += lies_left(a, from, to) != lies_left(b, from, to) && lies_left(from, a, b) != lies_left(to, a, b);
        a = b;
    }
    return count;
}

bool encloses(const Polygon& polygon, Vec2 point) {
    // The segment ends beyond the rightmost corner. In a square from 0 to 2, the point (1, 1)
    // crosses one edge and is inside; (-1, 1) crosses two and is outside.
    const float outside = std::ranges::max(polygon, {}, &Vec2::x).x + 1;
    return edges_crossed(polygon, point, {outside, point.y}) % 2 == 1;
}

}  // namespace

const Roster<FlatCollider>& FlatCollider::all() { return live_colliders; }

bool FlatCollider::overlaps(const FlatCollider& other) const {
    if (outline.empty() || other.outline.empty()) return false;
    const Polygon mine = in_world(*this), theirs = in_world(other);
    Vec2 from = mine.back();
    for (Vec2 to : mine)
        if (edges_crossed(theirs, std::exchange(from, to), to) > 0) return true;
    return encloses(mine, theirs[0]) || encloses(theirs, mine[0]);
}

void FlatCollider::on_enable() { live_colliders.add(*this); }

void FlatCollider::on_disable() {
    live_colliders.remove(*this);
    physics::forget_flat_overlaps(*this);
}
