#pragma once

#include "platform/scene/object.h"
#include "platform/tween/tween.h"

/// The fades that the main menu's transitions are made of.
namespace menu_tweens {

inline void fade(Ref<Object> object, float alpha, float time, float delay = 0, Ease ease = Ease::linear) {
    tween::fade(object, {.alpha = alpha, .time = time, .delay = delay, .ease = ease});
}

/// One fade on each direct child, with the library's own ease.
inline void fade_children(Ref<Object> parent, float alpha, float time, float delay = 0) {
    for (auto child : parent->children()) tween::fade(child, {.alpha = alpha, .time = time, .delay = delay});
}

}  // namespace menu_tweens
