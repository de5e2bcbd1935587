/*
 * Turns boxes, cones, lathes, extrusions and other solids into triangles in shared vertex and
 * index lists. Most shapes become rings of points, which loft joins with side faces, and each
 * shape ends up in face, which applies the current transform and gives every face its own vertices
 * and one normal. Ready meshes come in through append instead. The order of the corners decides
 * which side is the front, so the helpers settle it from a direction or from the enclosed volume.
 * The stack of frames carries the transform and whether it mirrors; every push needs its pop.
 */
#include "content/kit/mesh_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <glm/matrix.hpp>

#include "content/kit/outline.h"

namespace {

using Ring = MeshBuilder::Ring;

/// Points to the front of a face; its length is twice the face's area.
Vec3 area_vector(const Ring& corners) {
    // Adds up a fan of triangles from corner 0. The corners (0,0,0), (0,1,0), (1,1,0) give
    // (0,0,-1): the front faces -z, and the length 1 is twice the area of 0.5. Fewer than three
    // corners give zero.
    Vec3 sum{};
    for (std::size_t i = 2; i < corners.size(); ++i)
        sum += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return sum;
}

// The plain average of the corners. It divides by their number, so the ring must not be empty.
Vec3 centre_of(const Ring& ring) {
    Vec3 sum{};
    for (Vec3 point : ring) sum += point;
    return sum / float(ring.size());
}

Ring rectangle(Vec3 centre, Vec3 half_across, Vec3 half_up) {
    return {centre - half_across - half_up, centre - half_across + half_up, centre + half_across + half_up,
            centre + half_across - half_up};
}

/// Starts half a side round, so that four sides make an upright square.
Ring circle(Vec3 centre, Vec3 across, Vec3 up, int sides) {
    Ring ring;
    for (int i = 0; i < sides; ++i) {
        // With 4 sides the angles are 45, 135, 225 and 315 degrees. The corners then lie 0.707 of
        // the radius out along each axis, so a square made this way is narrower than twice the
        // radius.
        const float angle = 2 * pi * (float(i) + 0.5f) / float(sides);
        ring.push_back(centre + across * std::sin(angle) - up * std::cos(angle));
    }
    return ring;
}

struct CrossAxes {
    Vec3 across, up;
};

/// Two directions square to the given one, the first of them level.
CrossAxes axes_across(Vec3 direction) {
    const Vec3 along = unit(direction);
    // Close to the upright, the cross product with `up` shrinks towards zero and gives no usable
    // direction, so a fixed axis stands in. For a direction straight up this gives across = +x and
    // up = -z.
    const Vec3 across = std::abs(along.y) > 0.9999f ? axis::right : unit(glm::cross(axis::up, along));
    return {across, glm::cross(along, across)};
}

}  // namespace

// The identity frame at the bottom lets the other methods read frames_.back() before any push. It
// must never be popped.
MeshBuilder::MeshBuilder() { frames_.push_back({Mat4{1}, false}); }

void MeshBuilder::box(Vec3 centre, Vec3 size, Paint paint) {
    const Vec3 half_height{0, size.y / 2, 0};
    tapered_box(centre - half_height, {size.x, size.z}, centre + half_height, {size.x, size.z}, paint);
}

void MeshBuilder::bevelled_box(Vec3 centre, Vec3 size, float bevel, Paint paint) {
    const Vec3 half = size / 2.f;
    // The bevel is held to half the smallest side, so `inner` can't turn negative. A size of (1,
    // 0.4, 2) with bevel 0.05 gives half (0.5, 0.2, 1) and inner (0.45, 0.15, 0.95).
    const Vec3 inner = half - std::min({bevel, half.x, half.y, half.z});
    // Each corner of the plain box splits in three: one point on each side that met there.
    const auto point = [&](Vec3 corner, int side) {
        // Full reach along `side`, pulled in by the bevel along the other two axes.
        Vec3 offset = inner;
        offset[side] = half[side];
        return centre + offset * corner;
    };
    // Each axis gives two main faces and the four edge strips between its sides and those of the
    // next axis. That is 6 faces and 12 strips, 36 triangles; the 8 corners below bring it to 44.
    for (int a = 0; a < 3; ++a) {
        const int b = (a + 1) % 3, c = (a + 2) % 3;
        const auto signs = [&](float along_a, float along_b, float along_c) {
            Vec3 corner;
            corner[a] = along_a, corner[b] = along_b, corner[c] = along_c;
            return corner;
        };
        for (float s : {-1.f, 1.f}) {
            face_towards(signs(s, 0, 0),
                         {point(signs(s, -1, -1), a), point(signs(s, -1, 1), a), point(signs(s, 1, 1), a),
                          point(signs(s, 1, -1), a)},
                         paint);
            for (float t : {-1.f, 1.f}) {
                const Vec3 low = signs(s, t, -1), high = signs(s, t, 1);
                face_towards(signs(s, t, 0), {point(low, a), point(high, a), point(high, b), point(low, b)}, paint);
            }
        }
    }
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i choose the signs: i = 5 gives (1, -1, 1).
        const Vec3 corner{i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1};
        face_towards(corner, {point(corner, 0), point(corner, 1), point(corner, 2)}, paint);
    }
}

void MeshBuilder::tapered_box(Vec3 bottom, Vec2 bottom_size, Vec3 top, Vec2 top_size, Paint paint) {
    const auto level = [](Vec3 centre, Vec2 size) { return rectangle(centre, {size.x / 2, 0, 0}, {0, 0, size.y / 2}); };
    loft({level(bottom, bottom_size), level(top, top_size)}, paint);
}

void MeshBuilder::beam(Vec3 from, Vec3 to, Vec2 section, Paint paint) {
    // One pair of axes serves both ends, so the bar does not twist. The two points must differ, as
    // their difference gives the direction.
    const auto [across, up] = axes_across(to - from);
    const Vec3 half_across = across * (section.x / 2), half_up = up * (section.y / 2);
    loft({rectangle(from, half_across, half_up), rectangle(to, half_across, half_up)}, paint);
}

void MeshBuilder::cylinder(Vec3 from, Vec3 to, float radius, Paint paint, int sides) {
    cone(from, to, radius, radius, paint, sides);
}

void MeshBuilder::cone(Vec3 from, Vec3 to, float from_radius, float to_radius, Paint paint, int sides) {
    const auto [across, up] = axes_across(to - from);
    // Both rings share axes and starting angle, so point i of one faces point i of the other and
    // each side is flat. A radius of 0 makes a ring of equal points, which face reduces.
    loft({circle(from, across * from_radius, up * from_radius, sides),
          circle(to, across * to_radius, up * to_radius, sides)},
         paint);
}

void MeshBuilder::ball(Vec3 centre, Vec3 radii, Paint paint, int sides) {
    // Half as many bands as sides, but at least 3. For 8 sides that is 4 bands: the two poles and
    // rings at 45, 90 and 135 degrees.
    const int bands = std::max(3, (sides + 1) / 2);
    Outline profile{{0, -1}};
    for (int i = 1; i < bands; ++i) {
        const float angle = pi * float(i) / float(bands);
        profile.emplace_back(std::sin(angle), -std::cos(angle));
    }
    // The poles are written out because the sine of a rounded pi is not exactly 0, and face merges
    // points only when they are equal.
    profile.emplace_back(0, 1);
    // The profile is a unit ball, and the frame stretches it to the radii. Unequal radii still get
    // correct normals, since face works them out from the transformed corners.
    push(centre, {}, radii);
    lathe({}, profile, paint, sides);
    pop();
}

void MeshBuilder::lathe(Vec3 base, const Outline& profile, Paint paint, int sides) {
    std::vector<Ring> rings;
    for (Vec2 point : profile)
        rings.push_back(circle(base + axis::up * point.y, axis::right * point.x, axis::forward * point.x, sides));
    loft(rings, paint);
}

void MeshBuilder::extrude_x(const Outline& side_view, float from, float to, Paint paint, float bevel) {
    extrude(side_view, axis::forward, axis::up, axis::right, from, to, paint, bevel);
}

void MeshBuilder::extrude_y(const Outline& plan, float from, float to, Paint paint, float bevel) {
    extrude(plan, axis::right, axis::forward, axis::up, from, to, paint, bevel);
}

void MeshBuilder::extrude_z(const Outline& front_view, float from, float to, Paint paint, float bevel) {
    extrude(front_view, axis::right, axis::up, axis::forward, from, to, paint, bevel);
}

void MeshBuilder::extrude(const Outline& outline, Vec3 across, Vec3 up, Vec3 along, float from, float to, Paint paint,
                          float bevel) {
    // The bevel is added to `from` and taken off `to`, which leads inwards only when `from` is the
    // smaller.
    if (from > to) std::swap(from, to);
    const auto ring = [&](const Outline& points, float depth) {
        Ring result;
        for (Vec2 point : points) result.push_back(across * point.x + up * point.y + along * depth);
        return result;
    };
    const Outline rim = bevel > 0 ? inset_outline(outline, bevel) : outline;
    const Ring near = ring(rim, from), far = ring(rim, to);
    // With a bevel there are four rings: from 0 to 1 with bevel 0.1 they lie at 0, 0.1, 0.9 and 1,
    // the outer two on the inset rim. The skin is left open because loft's caps must be convex,
    // while an outline may be concave.
    if (bevel > 0)
        loft({near, ring(outline, from + bevel), ring(outline, to - bevel), far}, paint, false);
    else
        loft({near, far}, paint, false);
    // The indices belong to the full outline but are used on the rim. That works because
    // inset_outline returns one point for each point given, in the same order.
    for (auto [a, b, c] : outline_triangles(outline)) {
        face_towards(-along, {near[a], near[b], near[c]}, paint);
        face_towards(along, {far[a], far[b], far[c]}, paint);
    }
}

void MeshBuilder::loft(const std::vector<Ring>& rings, Paint paint, bool capped) {
    // The sign of the enclosed volume tells which way round the rings run.
    float volume = 0;
    for (std::size_t r = 1; r < rings.size(); ++r)
        volume +=
            glm::dot(area_vector(rings[r - 1]) + area_vector(rings[r]), centre_of(rings[r]) - centre_of(rings[r - 1]));
    // With a volume of 0 or more the side corners are already in order and the first cap must be
    // turned to face backwards; with a negative volume it is the other way about. This lets
    // callers give the rings in either direction, or from top to bottom.
    const auto add = [&](Ring corners, bool reversed) {
        if (reversed == (volume >= 0)) std::reverse(corners.begin(), corners.end());
        face(corners, paint);
    };
    for (std::size_t r = 1; r < rings.size(); ++r) {
        const Ring &low = rings[r - 1], &high = rings[r];
        for (std::size_t i = 0; i < low.size(); ++i) {
            const std::size_t next = (i + 1) % low.size();
            add({low[i], low[next], high[next], high[i]}, false);
        }
    }
    if (!capped) return;
    add(rings.front(), true);
    add(rings.back(), false);
}

void MeshBuilder::face(const Ring& corners, Paint paint) {
    const Frame& frame = frames_.back();
    Ring points;
    for (Vec3 corner : corners) points.emplace_back(frame.matrix * Vec4{corner, 1});
    // The tip of a cone is a ring of equal points.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    // std::unique compares neighbours, so a last point equal to the first has to be dropped
    // separately.
    if (points.size() > 1 && points.front() == points.back()) points.pop_back();
    const Vec3 area = area_vector(points);
    const float length = glm::length(area);
    // A face that has collapsed, such as the cap at a cone's tip, has no direction to make a
    // normal from, so it adds nothing.
    if (length < 1e-12f) return;

    // A mirroring frame reverses the way the corners run, which would point the normal inwards;
    // dividing by the negative length turns it back. add_triangle makes the matching swap in the
    // indices.
    const Vec3 normal = area / (frame.mirrors ? -length : length);
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (Vec3 point : points)
        vertices_.push_back({.position = point, .normal = normal, .color = paint.color, .glow = paint.glow});
    // A fan from the first corner, which fills the face correctly only if it is convex. A quad
    // adds 4 vertices and 2 triangles.
    for (std::uint32_t i = 2; i < points.size(); ++i) add_triangle(first, first + i - 1, first + i);
}

// Reorders whole triangles in the index list and leaves the vertices where they are. Triangles
// added afterwards go to the end unsorted, so call this once everything is in.
void MeshBuilder::highest_first() {
    std::vector<std::array<std::uint32_t, 3>> triangles(indices_.size() / 3);
    std::memcpy(triangles.data(), indices_.data(), triangles.size() * sizeof(triangles[0]));
    std::ranges::stable_sort(triangles, std::greater{}, [&](const std::array<std::uint32_t, 3>& triangle) {
        return std::max(
            {vertices_[triangle[0]].position.y, vertices_[triangle[1]].position.y, vertices_[triangle[2]].position.y});
    });
    std::memcpy(indices_.data(), triangles.data(), triangles.size() * sizeof(triangles[0]));
}

void MeshBuilder::face_towards(Vec3 outward, Ring corners, Paint paint) {
    // Only the sign counts, so `outward` may be a rough direction of any length. The test is made
    // before the frame applies, and mirroring is dealt with in face.
    if (glm::dot(area_vector(corners), outward) < 0) std::reverse(corners.begin(), corners.end());
    face(corners, paint);
}

void MeshBuilder::panel(Vec3 centre, Vec2 size, Vec3 outward, Paint paint) {
    const auto [across, up] = axes_across(outward);
    face_towards(outward, rectangle(centre, across * (size.x / 2), up * (size.y / 2)), paint);
}

void MeshBuilder::append(const Mesh& mesh, Vec3 position, Vec3 angles, Vec3 scale) {
    push(position, angles, scale);
    // A reference into the stack: it holds because nothing is pushed before the pop at the end.
    const Mat4& matrix = frames_.back().matrix;
    // Keeps normals square to their surfaces under unequal scales: with scale (2, 1, 1) the normal
    // (0.707, 0.707, 0) becomes (0.447, 0.894, 0). It needs an inverse, so no scale may be 0.
    const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (Vertex vertex : mesh->vertices) {
        vertex.position = matrix * Vec4{vertex.position, 1};
        vertex.normal = glm::normalize(normal_matrix * vertex.normal);
        vertices_.push_back(vertex);
    }
    const auto& indices = mesh->indices;
    // The mesh counts its vertices from 0, so its indices are shifted past those already gathered.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        add_triangle(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
    pop();
}

void MeshBuilder::add_triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    if (frames_.back().mirrors) std::swap(b, c);
    indices_.insert(indices_.end(), {a, b, c});
}

void MeshBuilder::push(Vec3 position, Vec3 angles, Vec3 scale) {
    push(placement_matrix(position, rotation_of(angles), scale));
}

void MeshBuilder::push(const Mat4& matrix) {
    // The new matrix goes on the right, so it acts first and a nested push is relative to the
    // frame around it.
    const Mat4 combined = frames_.back().matrix * matrix;
    // Tested on the combined matrix, because a mirror inside a mirror cancels out.
    frames_.push_back({combined, glm::determinant(glm::mat3(combined)) < 0});
}

void MeshBuilder::pop() { frames_.pop_back(); }

void MeshBuilder::placed(Vec3 position, Vec3 angles, const std::function<void()>& add) {
    push(position, angles);
    add();
    pop();
}

// Mirrors about x = 0 of the current frame. `add` really runs twice, so anything else it does
// happens twice, and a shape lying across that plane is added on top of itself.
void MeshBuilder::mirrored(const std::function<void()>& add) {
    add();
    push({}, {}, {-1, 1, 1});
    add();
    pop();
}
