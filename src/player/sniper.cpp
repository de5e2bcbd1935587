/*
 * Runs a sniper rifle from the trigger, the Z key and the end of each frame. Gunfire passes a
 * granted turn to fireOneBullet, which resolves the hit, plays the shot and then the bolt. inScope
 * is the state that Zoom flips, and the fire effect, the view step and the crosshair all follow
 * it.
 */
#include "player/sniper.h"

#include "flow/pausescreen.h"
#include "platform/audio/sound_source.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/scene/object.h"
#include "presentation/level1help.h"

void Sniper::on_enable() {
    // Zoom is a toggle, so calling it while scoped brings back the models and removes the overlay
    // that putting the gun away left behind.
    if (inScope) Zoom();
    take_statistics(Powervalue, Magazinesvalue, Scopevalue);
}

void Sniper::on_start() {
    Rifle::on_start();
    selected = true;
    show_size_and_bullets();
}

void Sniper::on_frame() {
    if (!selected) return;
    show_size_and_bullets();
    if (input::key_pressed("Z") && !reloading) Zoom();
    step_view(inScope);
}

// An empty magazine starts reloading here without waiting for the next pull of the trigger.
void Sniper::on_late_frame() { reload_if_empty(); }

void Sniper::reload_if_empty() {
    if (bulletsLeft == 0) run(slow_reload("Reload", 1, 1));
}

void Sniper::on_overlay() {
    if (shows_crosshair() && !(scopeTexture && inScope)) draw_crosshair();
}

void Sniper::Gunfire() {
    if (Mode == FireMode::semi) {
        if (!reloading && bulletsLeft > 0) {
            // The turn is tested inside, so that a shot that merely comes too early does not click
            // as if the gun were empty.
            if (take_turn()) fireOneBullet();
        } else {
            click_empty();
            reload_if_empty();
        }
    }
    if (bulletsLeft >= 1) isFiring = true;
}

void Sniper::Zoom() {
    inScope = !inScope;
    set_aiming(inScope);
    step_sight();
    show_models(!inScope);
    show_scope_overlay(inScope);
}

void Sniper::fireOneBullet() {
    if (Fireeffect && !inScope) show_fire_effect(0.25f);
    const auto hit = resolve_shot(Groundmark);
    if (hit && hit->object->name == "Gunobj") logs::debug("Parent{}", hit->object->root().name);
    play_shot("sniperFire");
    work_bolt();
    if (Level1help::Mee && Level1help::Mee->Helpcount == 4) Level1help::Mee->Checkhelp(5);
}

void Sniper::work_bolt() {
    auto source = object().get<SoundSource>();
    if (!source || Pausescreen::Ismute) return;
    source->clip = Reloadsound;
    if (!source->is_playing()) source->play(0.35f);
}
