/*
 * Turns a camera's settings and the pose of its object into matrices, points and rays. The
 * conversions between world, viewport and screen go through half_view, so they agree with one
 * another, and a screen point is a viewport point multiplied by screen::size(). Enabling and
 * disabling put a camera into the roster and take it out, and main, all and by_depth read that
 * roster.
 */
#include "platform/render/camera.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

#include "platform/render/screen.h"
#include "platform/scene/object.h"

namespace {

Roster<Camera> roster;

/// Half the width and height in view at a distance in front of the camera.
Vec2 half_view(const Camera& camera, float distance) {
    const float half_height =
        camera.orthographic ? camera.size : distance * std::tan(glm::radians(camera.field_of_view) / 2);
    return {half_height * camera.aspect(), half_height};
}

}  // namespace

Ref<Camera> Camera::main() {
    for (Camera* camera : roster)
        if (camera->object().tag == "MainCamera") return camera;
    return {};
}

const Roster<Camera>& Camera::all() { return roster; }

std::vector<Camera*> Camera::by_depth() {
    auto cameras = roster.members();
    // Stable, so cameras of equal depth keep their roster order.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

float Camera::aspect() const { return screen::aspect(); }

Mat4 Camera::view() const {
    // The conjugate of a unit rotation is its inverse, so this undoes the object's pose.
    const Quat back = glm::conjugate(object().rotation());
    return placement_matrix(back * -object().position(), back);
}

Mat4 Camera::projection() const {
    if (!orthographic) return glm::perspectiveLH_NO(glm::radians(field_of_view), aspect(), near_clip, far_clip);
    const Vec2 half = half_view(*this, 0);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near_clip, far_clip);
}

Vec3 Camera::world_to_viewport(Vec3 point) const {
    const Vec3 seen = glm::conjugate(object().rotation()) * (point - object().position());
    const Vec2 half = half_view(*this, seen.z);
    // In perspective, a point level with the camera has no height in view to divide by.
    if (half.y == 0) return {0, 0, seen.z};
    return {Vec2(seen) / half * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::viewport_to_world(Vec3 point) const {
    const Vec3 seen{(Vec2(point) * 2.0f - 1.0f) * half_view(*this, point.z), point.z};
    return object().position() + object().rotation() * seen;
}

Vec3 Camera::world_to_screen(Vec3 point) const { return world_to_viewport(point) * Vec3{screen::size(), 1}; }

Vec3 Camera::screen_to_world(Vec3 point) const { return viewport_to_world(point / Vec3{screen::size(), 1}); }

Ray Camera::screen_ray(Vec2 point) const { return viewport_ray(point / screen::size()); }

Ray Camera::viewport_ray(Vec2 point) const {
    // At distance 1 the half view is the slope of the outermost ray; orthographic rays all run
    // parallel to forward.
    const Vec2 slope = orthographic ? Vec2{0} : (point * 2.0f - 1.0f) * half_view(*this, 1);
    return {viewport_to_world({point, near_clip}), object().rotation() * unit(Vec3{slope, 1})};
}

void Camera::on_enable() { roster.add(*this); }

void Camera::on_disable() { roster.remove(*this); }
