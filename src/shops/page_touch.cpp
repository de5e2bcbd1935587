/*
 * Finds what a lifted finger hits through one camera, after giving the cameras drawn above it
 * first claim.
 */
#include "shops/page_touch.h"

#include <ranges>

#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace {

constexpr float reach = 1000;

}  // namespace

Ref<Object> released_touch(const Camera& camera, LayerMask mask) {
    if (!input::pointer_released()) return {};
    const Vec2 point = input::pointer();
    for (Camera* above : Camera::by_depth() | std::views::reverse) {
        if (above == &camera) break;
        // Tests the upper camera's own layers, not the caller's mask, so any hittable object it
        // shows there blocks the touch.
        if (physics::cast(above->screen_ray(point), reach, above->mask & hittable_layers)) return {};
    }
    const auto hit = physics::cast(camera.screen_ray(point), reach, mask & camera.mask & hittable_layers);
    return hit ? hit->object : nullptr;
}
