/*
 * Flashes an object by tweened alpha before switching it off, and dissolves a grouping object into
 * its parent.
 */
#include "presentation/lifetimes.h"

#include "platform/tween/tween.h"

void Makealpha::on_enable() {
    tween::fade(object(), {.alpha = 1, .time = 0.25f, .ease = Ease::linear});
    tween::fade(object(), {.alpha = 0, .time = 0.2f, .delay = 0.45f, .ease = Ease::linear});
    cancel_all();
    // The second fade ends at 0.45 + 0.2 = 0.65 s, before this call at 1 s.
    after(1, &Makealpha::Makeitnow);
}

void DetachChildrenAndDestroy::on_start() {
    for (const auto& child : object().children()) child->set_parent(object().parent());
    object().remove();
}
