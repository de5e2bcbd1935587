#pragma once

#include <functional>
#include <optional>

#include "platform/color.h"
#include "platform/fwd.h"
#include "platform/list.h"
#include "platform/math.h"
#include "platform/scene/ref.h"
#include "platform/tween/ease.h"

enum class Loop { none, restart, back_and_forth };

/// A tween's parameters. Name only those you need, in this order; an axis that is not named is left alone.
struct Tween {
    std::optional<Vec3> to{};  ///< x, y and z at once
    std::optional<float> x{}, y{}, z{};
    std::optional<Color> color{};
    std::optional<float> alpha{};
    std::optional<float> volume{};
    float time = 1;
    float delay = 0;
    std::optional<Ease> ease{};  ///< by default linear for fades and volume, otherwise out_expo
    Loop loop = Loop::none;
    bool local = false;      ///< position or rotation against the parent, not the world
    bool real_time = false;  ///< ignores the time scale
    std::function<void()> on_complete{};
};

/// A tween begins, in the tween step of a frame, once its delay has passed. It then reads its start value and
/// replaces the object's running tween of the same kind. It pauses while its object is inactive, and ends with it.
namespace tween {

void move(Ref<Object> object, Tween tween);
/// Moves by an amount along the object's own axes.
void move_by(Ref<Object> object, Tween tween);
/// Moves from where the object is along the smooth curve through world points.
void move_along(Ref<Object> object, List<Vec3> points, Tween tween);

void scale(Ref<Object> object, Tween tween);
void rotate(Ref<Object> object, Tween tween);
/// Adds degrees about the object's own axes.
void rotate_by(Ref<Object> object, Tween tween);

/// Takes everything drawn by the object and its children to `color` or `alpha`.
void fade(Ref<Object> object, Tween tween);
/// Takes the object's sound source, if it has one, to `volume`.
void volume(Ref<Object> object, Tween tween);

/// These jump to the given values at once, and tween back to what the object had.
void move_from(Ref<Object> object, Tween tween);
void scale_from(Ref<Object> object, Tween tween);
void rotate_from(Ref<Object> object, Tween tween);
void fade_from(Ref<Object> object, Tween tween);

/// These swing or jitter by up to the given amounts, die down, and end where they began.
void punch_scale(Ref<Object> object, Tween tween);
void shake_position(Ref<Object> object, Tween tween);
void shake_rotation(Ref<Object> object, Tween tween);

/// Hands each step of a plain number to `on_update`, for as long as `owner` lasts.
void value(Ref<Object> owner, float from, float to, std::function<void(float)> on_update, Tween tween);

/// Drops the object's running and waiting tweens; those of its children go on.
void stop(Ref<Object> object);
/// Drops only the object's running and waiting fades.
void stop_fades(Ref<Object> object);

/// For the engine.
void step();

}  // namespace tween
