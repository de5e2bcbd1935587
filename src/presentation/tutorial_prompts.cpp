/*
 * Wraps tweens, colliders and sounds in small calls that keep no state between them. Most start
 * something and return at once; the pulse is a routine that repeats those calls until it is
 * stopped.
 */
#include "presentation/tutorial_prompts.h"

#include "flow/uiresolutionset.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween.h"

namespace prompts {

void fade(Ref<Object> object, float alpha, float time, float delay) {
    tween::fade(object, {.alpha = alpha, .time = time, .delay = delay});
}

void resize(Ref<Object> object, float size, float time, float delay) {
    tween::scale(object, {.x = size, .y = size, .time = time, .delay = delay, .ease = Ease::linear});
}

void widen(Ref<Object> background, float width, float time, float delay) {
    // Only x is given, so the background opens sideways.
    tween::scale(background, {.x = width, .time = time, .delay = delay, .ease = Ease::linear});
}

void set_touchable(Ref<Object> button, bool touchable) { button->get<Collider>()->set_enabled(touchable); }

void place(Ref<Object> button, float design_x) {
    // Only x is converted from the design resolution; y and z are put back as they were.
    const Vec3 at = button->local_position();
    button->set_local_position({UIResolutionSet::newPosX(design_x), at.y, at.z});
}

// Both pointers are read again on every beat, so the sizes they point to must outlive the routine.
Routine pulse(Ref<Object> glow, const float* large, const float* small) {
    for (;;) {
        resize(glow, *large, 0.2f);
        fade(glow, 0.65f, 0.15f);
        // The wait outlasts the 0.2 s resize, so each half beat is finished before the next
        // starts; a whole beat takes 0.52 s.
        co_await seconds(0.26f);
        resize(glow, *small, 0.2f);
        fade(glow, 0, 0.05f);
        co_await seconds(0.26f);
    }
}

void play_own_sound(Object& controller) {
    if (auto source = controller.get<SoundSource>()) source->play();
}

}  // namespace prompts
