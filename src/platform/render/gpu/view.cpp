/*
 * Builds a View's matrix, eye and frustum, and answers questions of size and visibility with them.
 * Depth runs backwards: projection_of gives 1 at the near distance and 0 at the far one. Frustum
 * takes its planes from a matrix of that kind, so the two have to change together.
 */
#include "platform/render/gpu/view.h"

#include <glm/matrix.hpp>

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/object.h"

namespace gpu {
namespace {

Mat4 projection_of(const View::Lens& lens, float aspect) {
    const float span = lens.far_clip - lens.near_clip;
    Mat4 projection{0};
    projection[0].x = 1 / (lens.half_height * aspect);
    projection[1].y = 1 / lens.half_height;
    if (lens.orthographic) {
        projection[2] = {0, 0, -1 / span, 0};
        projection[3] = {0, 0, lens.far_clip / span, 1};
    } else {
        projection[2] = {0, 0, -lens.near_clip / span, 1};
        projection[3] = {0, 0, lens.near_clip * lens.far_clip / span, 0};
    }
    return projection;
}

View::Lens lens_of(const Camera& camera) {
    return {camera.orthographic, camera.orthographic ? camera.size : std::tan(glm::radians(camera.field_of_view) / 2),
            camera.near_clip, camera.far_clip};
}

}  // namespace

Frustum::Frustum(const Mat4& to_clip) {
    const Mat4 rows = glm::transpose(to_clip);
    // A point is in view if x and y lie from -w to w and z from 0 to w, and each entry is one of
    // those six tests. Only the sign is used, so the planes need no normalising.
    planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1], rows[2], rows[3] - rows[2]};
}

bool Frustum::touches(const Bounds& box) const {
    for (const Vec4& plane : planes_) {
        const Vec3 innermost{plane.x > 0 ? box.max.x : box.min.x, plane.y > 0 ? box.max.y : box.min.y,
                             plane.z > 0 ? box.max.z : box.min.z};
        // If even the corner farthest inside is out, the whole box is. Written as a negation so
        // that a NaN counts as out of view.
        if (!(glm::dot(Vec3(plane), innermost) + plane.w >= 0)) return false;
    }
    return true;
}

View::View(Vec3 position, Quat rotation, Lens lens, Vec2 pixels)
    : lens(lens),
      pixels(pixels),
      position(position),
      right(rotation * axis::right),
      up(rotation * axis::up),
      forward(rotation * axis::forward),
      eye(lens.orthographic ? Vec4{-forward, 0} : Vec4{position, 1}) {
    // The conjugate undoes a unit rotation, so the matrix below brings the world into the eye's
    // own space.
    const Quat back = glm::conjugate(rotation);
    to_clip = projection_of(lens, pixels.x / pixels.y) * placement_matrix(back * -position, back);
    frustum = Frustum(to_clip);
}

View::View(const Camera& camera)
    : View(camera.object().position(), camera.object().rotation(), lens_of(camera), screen::size()) {}

float View::scale_at(Vec3 point) const {
    // Held to near_clip, as depth is zero or negative for points beside or behind the eye.
    const float distance = lens.orthographic ? 1 : std::max(depth_of(point), lens.near_clip);
    return pixels.y / (2 * lens.half_height * distance);
}

}  // namespace gpu
