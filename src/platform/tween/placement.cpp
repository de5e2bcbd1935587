// The tweens that move, scale and turn an object.

#include <utility>

#include "platform/random.h"
#include "platform/scene/object.h"
#include "platform/tween/path.h"
#include "platform/tween/runner.h"

namespace tween {
namespace {

/// `others` with the axes that the tween names set to its values.
Vec3 named_axes(const Tween& tween, Vec3 others = {}) {
    // `to` replaces all three axes, then x, y and z override it singly: others (1, 2, 3) with y =
    // 5 gives (1, 5, 3). Relative tweens pass no others, so an unnamed axis changes by 0.
    others = tween.to.value_or(others);
    return {tween.x.value_or(others.x), tween.y.value_or(others.y), tween.z.value_or(others.z)};
}

Tween aimed_at(Tween tween, Vec3 target) {
    tween.to = target;
    // Cleared because a single axis would override the target in named_axes.
    tween.x = tween.y = tween.z = {};
    return tween;
}

Vec3 position_of(const Object& object, bool local) { return local ? object.local_position() : object.position(); }
Vec3 angles_of(const Object& object, bool local) { return local ? object.local_angles() : object.angles(); }

void place(Object& object, bool local, Vec3 position) {
    local ? object.set_local_position(position) : object.set_position(position);
}

void turn(Object& object, bool local, Vec3 angles) {
    local ? object.set_local_angles(angles) : object.set_angles(angles);
}

/// Exact at both ends, and for an axis that does not change.
Vec3 between(Vec3 from, Vec3 to, float progress) { return progress == 1 ? to : from + (to - from) * progress; }

/// Hands `apply` a jitter that dies down, and the jitter before it, so that it can ride on other motion.
template <class Apply>
Step jitter(const Object& object, const Tween& tween, Apply apply) {
    // Seeded with the object's serial, so an object gets the same series for each new jitter. The
    // amount shrinks to 0 at progress 1, where `apply` just takes the last jitter off. The braces
    // around the draws fix their order.
    return [=, amount = named_axes(tween), random = Random(object.serial()), last = Vec3(0)](float progress) mutable {
        const Vec3 next = amount * (1 - progress) * Vec3{random.real(-1, 1), random.real(-1, 1), random.real(-1, 1)};
        apply(next, std::exchange(last, next));
    };
}

}  // namespace

void move(Ref<Object> target, Tween parameters) {
    // This function runs when the tween begins, after its delay, so the start is read then and not
    // at the request. The step may hold the object by reference because the runner tests its Ref
    // before it advances a job.
    request(*target, Kind::move, "to", std::move(parameters), [](Object& object, const Tween& tween) -> Step {
        const Vec3 from = position_of(object, tween.local), to = named_axes(tween, from);
        return [=, &object, local = tween.local](float progress) { place(object, local, between(from, to, progress)); };
    });
}

void move_by(Ref<Object> target, Tween parameters) {
    request(*target, Kind::move, "by", std::move(parameters), [](Object& object, const Tween& tween) -> Step {
        // The offset follows the object's rotation at the beginning; turning later does not bend
        // the move.
        return [&object, offset = object.rotation() * named_axes(tween), done = 0.0f](float progress) mutable {
            // Moves by the share since the last step: from progress 0.2 to 0.5 that is 0.3 of the
            // offset. Other motion in between is therefore kept.
            object.move_by(offset * (progress - std::exchange(done, progress)));
        };
    });
}

void move_along(Ref<Object> target, List<Vec3> points, Tween parameters) {
    // The points are not part of the Tween, so two courses could not be told apart; the null
    // identity keeps this from counting as a repeat.
    request(*target, Kind::move, nullptr, std::move(parameters), [points](Object& object, const Tween&) -> Step {
        List<Vec3> course = points;
        // Away from the first point, the object's own position is put in front, so that it glides
        // there instead of jumping.
        if (glm::distance(course[0], object.position()) > 0.01f) course.insert(course.begin(), object.position());
        return [&object, course](float progress) { object.set_position(point_on_path(course, progress)); };
    });
}

void scale(Ref<Object> target, Tween parameters) {
    request(*target, Kind::scale, "to", std::move(parameters), [](Object& object, const Tween& tween) -> Step {
        const Vec3 from = object.local_scale(), to = named_axes(tween, from);
        return [=, &object](float progress) { object.set_local_scale(between(from, to, progress)); };
    });
}

void rotate(Ref<Object> target, Tween parameters) {
    request(*target, Kind::rotate, "to", std::move(parameters), [](Object& object, const Tween& tween) -> Step {
        // An axis that is not named takes its value from `from`, so its change is 0.
        const Vec3 from = angles_of(object, tween.local), change = named_axes(tween, from) - from;
        const Vec3 shortest{signed_angle(change.x), signed_angle(change.y), signed_angle(change.z)};
        return [=, &object, local = tween.local](float progress) { turn(object, local, from + shortest * progress); };
    });
}

void rotate_by(Ref<Object> target, Tween parameters) {
    request(*target, Kind::rotate, "by", std::move(parameters), [](Object& object, const Tween& tween) -> Step {
        return [&object, from = object.local_rotation(), amount = named_axes(tween)](float progress) {
            // The angles are scaled before they become a rotation, so a full turn passes through
            // the angles between. Each step starts from the first rotation, which replaces other
            // turns made meanwhile.
            object.set_local_rotation(from * rotation_of(amount * progress));
        };
    });
}

void move_from(Ref<Object> object, Tween tween) {
    // Read before the object is displaced, as it becomes the target. The jump happens at once,
    // even if the tween has a delay.
    const Vec3 home = position_of(*object, tween.local);
    place(*object, tween.local, named_axes(tween, home));
    move(object, aimed_at(tween, home));
}

void scale_from(Ref<Object> object, Tween tween) {
    const Vec3 home = object->local_scale();
    object->set_local_scale(named_axes(tween, home));
    scale(object, aimed_at(tween, home));
}

void rotate_from(Ref<Object> object, Tween tween) {
    const Vec3 home = angles_of(*object, tween.local);
    // Turns at once, as move_from places at once; home was read just before.
    turn(*object, tween.local, named_axes(tween, home));
    rotate(object, aimed_at(tween, home));
}

void punch_scale(Ref<Object> target, Tween parameters) {
    request(*target, Kind::punch, "scale", std::move(parameters), [](Object& object, const Tween& tween) -> Step {
        return [&object, home = object.local_scale(), amount = named_axes(tween)](float progress) {
            // A sine that dies down, with a period of 0.3: at progress 0.075 it reaches about 0.59
            // of the amount. It is exactly 0 at the end, which restores home.
            const float swing = progress < 1 ? std::exp2(-10 * progress) * std::sin(progress * 2 * pi / 0.3f) : 0;
            object.set_local_scale(home + amount * swing);
        };
    });
}

void shake_position(Ref<Object> target, Tween parameters) {
    request(*target, Kind::shake, "position", std::move(parameters), [](Object& object, const Tween& tween) {
        // If something else has placed the object since the last step, the last jitter is gone already.
        return jitter(object, tween, [&object, left_at = object.local_position()](Vec3 next, Vec3 last) mutable {
            const Vec3 now = object.local_position();
            // Left at x = 5.2 with a last jitter of 0.2, an untouched object goes back to 5 before
            // the next jitter is added. If something else put it at 6, the jitter is added to 6.
            left_at = (now == left_at ? now - last : now) + next;
            object.set_local_position(left_at);
        });
    });
}

void shake_rotation(Ref<Object> target, Tween parameters) {
    request(*target, Kind::shake, "rotation", std::move(parameters), [](Object& object, const Tween& tween) {
        return jitter(object, tween, [&object](Vec3 next, Vec3 last) {
            // The conjugate undoes the last jitter before the next is applied, so other turning is
            // kept. At the end the next one is no turn at all.
            object.set_local_rotation(object.local_rotation() * glm::conjugate(rotation_of(last)) * rotation_of(next));
        });
    });
}

}  // namespace tween
