#pragma once

#include "platform/scene/object.h"
#include "platform/scene/routine.h"

/// The moves that both tutorials make with their captions, arrows, glows and the HUD's buttons.
namespace prompts {

constexpr float arrow_size = 2;

void fade(Ref<Object> object, float alpha, float time, float delay = 0);
/// Scales x and y.
void resize(Ref<Object> object, float size, float time, float delay = 0);
/// Opens or closes a caption's background.
void widen(Ref<Object> background, float width, float time = 0, float delay = 0);

void set_touchable(Ref<Object> button, bool touchable);
/// Puts a button at a local x of the design resolution.
void place(Ref<Object> button, float design_x);

/// Beats a glow between two sizes, which are read anew for each half beat, until its runner stops it.
Routine pulse(Ref<Object> glow, const float* large, const float* small);

/// Starts the sound of a tutorial's controller, if it has one.
void play_own_sound(Object& controller);

}  // namespace prompts
