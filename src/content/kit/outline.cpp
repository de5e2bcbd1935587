/*
 * Fills a flat outline with triangles and moves its edges inwards. Both functions first take the
 * outline's direction from its signed area, so the caller's points may run either way round. The
 * results stay tied to the input: triangles are indices into it, and the inset has one point for
 * each of its points.
 */
#include "content/kit/outline.h"

#include <algorithm>
#include <numeric>

namespace {

/// Positive when a, b, c turn to the left.
float turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// 1 if the inside lies to the left of the edges, else -1.
float direction_of(const std::vector<Vec2>& outline) {
    // Twice the signed area: the square (0,0), (1,0), (1,1), (0,1) gives 1 + 1 = 2, so its inside
    // lies to the left.
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) area += turn(outline[0], outline[i - 1], outline[i]);
    return area < 0 ? -1.f : 1.f;
}

}  // namespace

// Cuts off one corner at a time until two points are left, so n points give n - 2 triangles, and
// fewer than three give none.
std::vector<std::array<std::size_t, 3>> outline_triangles(const std::vector<Vec2>& outline) {
    std::vector<std::size_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    if (direction_of(outline) < 0) std::reverse(left.begin(), left.end());

    const auto corner_at = [&](std::size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto can_be_cut_off = [&](std::array<std::size_t, 3> corner) {
        const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
        return turn(a, b, c) > 0 && std::ranges::none_of(left, [&](std::size_t other) {
                   const Vec2 p = outline[other];
                   // Compared by position, so a second point at the same place as a corner does
                   // not block the cut. Points on an edge count as inside.
                   return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
               });
    };

    std::vector<std::array<std::size_t, 3>> triangles;
    while (left.size() >= 3) {
        // If no corner qualifies, as when the points lie in one line, the search stops at the last
        // and cuts that off, so the loop still ends.
        std::size_t i = 0;
        while (i + 1 < left.size() && !can_be_cut_off(corner_at(i))) ++i;
        triangles.push_back(corner_at(i));
        left.erase(left.begin() + static_cast<long>(i));
    }
    return triangles;
}

std::vector<Vec2> inset_outline(const std::vector<Vec2>& outline, float distance) {
    constexpr float sharpest_corner = 0.3f;  // keeps a spike's point from shooting across the shape
    const float direction = direction_of(outline);
    const auto inward = [&](Vec2 from, Vec2 to) {
        // Equal points have no direction to normalise, so they add nothing to the shift.
        return from == to ? Vec2{} : glm::normalize(Vec2{from.y - to.y, to.x - from.x}) * direction;
    };
    std::vector<Vec2> result;
    const std::size_t count = outline.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = inward(outline[(i + count - 1) % count], outline[i]);
        const Vec2 after = inward(outline[i], outline[(i + 1) % count]);
        // Moves the corner so that both its edges shift by `distance`. At a right angle the dot
        // product is 0 and the point moves by `distance` along both normals; on a straight run it
        // is 1, and the doubled normal is halved again.
        result.push_back(outline[i] +
                         (before + after) * (distance / std::max(sharpest_corner, 1 + glm::dot(before, after))));
    }
    return result;
}
