/*
 * Sets the order in which the engine's parts run in a frame and are taken down at the end.
 * `run_frame` advances the clock first, since later steps share its `delta`; then come input,
 * physics, frame calls, animation, overlay and removals, with effects, sound and saving last.
 */
#include "platform/engine.h"

#include "platform/anim/animator.h"
#include "platform/anim/clip_player.h"
#include "platform/audio/audio.h"
#include "platform/device/settings.h"
#include "platform/input/feed.h"
#include "platform/input/presses.h"
#include "platform/nav/nav_mesh.h"
#include "platform/physics/physics.h"
#include "platform/render/emitter.h"
#include "platform/render/overlay.h"
#include "platform/scene/game_time.h"
#include "platform/scene/life.h"
#include "platform/scene/schedule.h"
#include "platform/tween/tween.h"

namespace engine {

void run_frame() {
    game_time::advance();
    const float delta = game_time::delta();

    input::begin_frame();
    Life::load_pending_scene();
    Life::start_new_behaviours();

    // A delta of 0 skips the behaviours' physics step; the other steps still run.
    if (delta > 0) Life::call_all(&Behaviour::on_physics_step);
    physics::step(delta);
    input::deliver_presses();

    Life::call_all(&Behaviour::on_frame);
    Schedule::run_timed_calls();
    Schedule::resume_routines();
    tween::step();

    nav::step(delta);
    step_animators(delta);
    step_clip_players(delta);
    Life::call_all(&Behaviour::on_late_frame);

    overlay::clear();
    Life::call_all(&Behaviour::on_overlay);
    Schedule::resume_at_frame_end();
    Life::carry_out_removals();

    step_effects(delta);
    audio::step();
    // Comes last, so that all the frame's changes go into one transaction.
    settings::commit();
}

void shut_down() {
    // Settings written during the removal are still committed, since `close` comes later.
    Life::remove_everything();
    Schedule::clear();
    overlay::clear();
    settings::close();
    game_time::reset();
}

}  // namespace engine
