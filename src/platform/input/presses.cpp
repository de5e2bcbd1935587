/*
 * Casts a ray from the pointer when it goes down and keeps the object hit, so that the release
 * reaches that same object even if the pointer has moved off it.
 */
#include "platform/input/presses.h"

#include <ranges>

#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/behaviour.h"

namespace input {
namespace {

Ref<Object> pressed;

/// The camera drawn last has the first say.
Ref<Object> object_under(Vec2 point) {
    for (Camera* camera : Camera::by_depth() | std::views::reverse) {
        const float length = camera->far_clip - camera->near_clip;
        if (auto hit = physics::cast(camera->screen_ray(point), length, camera->mask & hittable_layers))
            return hit->object;
    }
    return {};
}

}  // namespace

void deliver_presses() {
    if (pointer_pressed()) {
        pressed = object_under(pointer());
        if (pressed) pressed->each_behaviour([](Behaviour& behaviour) { behaviour.on_press(); });
    } else if (pointer_released() && pressed) {
        // Emptied before the behaviours run, so the press is over by then.
        std::exchange(pressed, {})->each_behaviour([](Behaviour& behaviour) { behaviour.on_release(); });
    } else if (pointer_cancelled()) {
        // The press is forgotten without an on_release.
        pressed = {};
    }
}

}  // namespace input
