/*
 * Drives an assault gun through its firing modes, its two kinds of ammunition, its launcher and
 * its zoom. Gunfire chooses by currentMode and starts routines that spread a shot, a burst or a
 * reload over several frames. These routines hold each other off through shared flags: reloading,
 * bursting, launcjerReload and canSwicthMode. The frame step polls the keys, starts a reload when
 * the magazine is empty and applies the wanted zoom.
 */
#include "player/weaponscript.h"

#include <algorithm>

#include "flow/uicontrol.h"
#include "platform/anim/clip_player.h"
#include "platform/audio/sound_source.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/render/overlay.h"
#include "platform/render/text.h"
#include "platform/scene/game_time.h"
#include "platform/scene/object.h"
#include "platform/scene/scenes.h"
#include "player/player.h"

Weaponscript::Weaponscript() {
    range = 2000;
    pitch_variation_ = 0.05f;
}

void Weaponscript::on_enable() {
    Iszoom = false;
    take_statistics(Powervalue, Magazinesvalue, Scopevalue);
}

void Weaponscript::on_start() {
    Rifle::on_start();
    currentMode = firstMode;
    fireRate = fireRateFirstMode;
    // The rocket is looked up only for a gun that starts as a launcher. For others it may stay
    // absent, which show_rocket passes by.
    if (firstMode == fireMode::launcher) rocket = scenes::find("RPGrocket");
    // Turns a count of magazines into a count of rounds: 3 magazines of 30 become 90. It must
    // happen once only, as a second pass would multiply the rounds again.
    if (ammoMode == Ammo::Bullets) magazines *= bulletsPerMag;
}

void Weaponscript::on_frame() {
    if (selected) {
        UIcontrol::Mee->Noofbullets->text = std::to_string(bulletsLeft);
        if (bulletsLeft == 0 || input::key_pressed("R")) run(reload());
    }
    // A zoom asked for during a reload is kept in Iszoom and takes effect when the reload is over.
    if (!reloading) follow_zoom();
    step_view(aiming);
    // The argument is true when the gun is out of its first mode, so X goes back and forth between
    // the two.
    if (input::key_pressed("X") && secondMode != fireMode::none && canSwicthMode)
        run(switch_mode(currentMode != firstMode));
}

void Weaponscript::follow_zoom() {
    if (set_aiming(Iszoom)) {
        for (const auto& model : {Gunobj, Handsobj})
            if (model) model->get<Drawable>()->set_enabled(!aiming);
        show_scope_overlay(aiming);
    }
    step_sight();
}

void Weaponscript::on_overlay() {
    if (!shows_crosshair()) return;
    if (currentMode != fireMode::launcher) {
        draw_crosshair();
    } else if (crosshairSecondMode) {
        position = centred_at_half_size(crosshairSecondMode);
        if (!aiming) overlay::draw(position, crosshairSecondMode);
    }
}

void Weaponscript::Gunfire() {
    switch (currentMode) {
        case fireMode::semi:
        case fireMode::automatic:
            // take_turn comes last, so a gun that is reloading or empty never asks for a turn.
            if (!reloading && bulletsLeft > 0 && take_turn()) run(fireOneBullet());
            break;
        case fireMode::launcher:
            if (!reloading && projectiles > 0 && take_turn()) launch();
            break;
        case fireMode::burst: run(fire_burst()); break;
        case fireMode::none: break;
    }
    // This looks at the magazine whatever the mode, so an empty one clicks and reloads in launcher
    // mode too.
    if (bulletsLeft > 0) {
        isFiring = true;
    } else {
        click_empty();
        run(reload());
    }
}

Routine Weaponscript::fireOneBullet() {
    if (Fireeffect && !Iszoom) {
        cancel_all();
        show_fire_effect(fireeffectrate);
    }
    // The hit is settled before the wait, with the aim of the moment of firing; play_shot follows
    // a frame later.
    resolve_shot(Metalmark);
    co_await next_frame();
    play_shot("Fire");
}

Routine Weaponscript::fire_burst() {
    if (reloading || bursting || bulletsLeft <= 0) co_await next_frame();
    if (shot_is_due()) {
        for (int shot = 0; shot < shotsPerBurst; ++shot) {
            bursting = true;
            // A burst that runs dry skips its remaining shots but still waits out their time.
            if (bulletsLeft > 0) run(fireOneBullet());
            co_await seconds(burstTime);
        }
        // The pause counts from the burst's end. With 3 shots, 0.07 s apart, and a rate of 0.1,
        // the next burst is due about 0.31 s after this one began.
        nextFireTime = game_time::now() + fireRate;
    }
    bursting = false;
}

void Weaponscript::launch() {
    if (projectiles < 1 || launcjerReload) return;
    Object& projectile = scenes::spawn(projectileTemplate, launchPosition->position(), launchPosition->rotation());
    fireLauncherAnimGO->get<ClipPlayer>()->play("FireGL");
    // The projectile starts at launchPosition but flies along this object's own forward direction.
    projectile.get<Body>()->set_velocity(object().forward() * projectileSpeed);
    // Contacts are switched by layer, so a projectile passes its shooter only if it has a layer of its own.
    if (auto shooter = scenes::find_tagged("Player"); shooter && shooter->layer != projectile.layer)
        physics::set_layers_collide(projectile.layer, shooter->layer, false);
    --projectiles;
    if (canReloadLauncher) run(reload_launcher());
}

Routine Weaponscript::reload_launcher() {
    // launch has already taken the projectile off, so firing the last one brings a count of 0
    // here: the rocket is hidden and no reload follows.
    if (projectiles <= 0) {
        if (projectiles == 0) show_rocket(false);
        co_return;
    }
    canSwicthMode = false;
    launcjerReload = true;
    // Runs alongside the waits below. With a launcherReloadTime of 2 the rocket is back after 2 /
    // 1.5, about 1.33 s, while the launcher stays locked for 0.5 + 2 = 2.5 s.
    run(hide_rocket());
    co_await seconds(0.5f);
    play_once(soundReloadLauncher);
    play_clip(reloadlauncher, 1.2f);
    co_await seconds(launcherReloadTime);
    canSwicthMode = true;
    launcjerReload = false;
}

Routine Weaponscript::hide_rocket() {
    show_rocket(false);
    co_await seconds(launcherReloadTime / 1.5f);
    show_rocket(true);
}

void Weaponscript::show_rocket(bool shown) {
    if (rocket) rocket->get<Drawable>()->set_enabled(shown);
}

Routine Weaponscript::reload() {
    if (reloading) co_await next_frame();
    const bool loose = ammoMode == Ammo::Bullets;
    if (magazines > 0 && bulletsLeft != bulletsPerMag) {
        reloading = true;
        canSwicthMode = false;
        begin_reload("Reload", reloadAnimSpeed);
        if (loose) {
            co_await seconds(reloadTime);
            // With 20 loose rounds and 5 of 30 in the gun, min(20, 25) takes 20, which leaves none
            // loose and 25 loaded. The counts are read after the wait, so they are those of the
            // moment of loading.
            const int taken = std::min(magazines, bulletsPerMag - bulletsLeft);
            magazines -= taken;
            bulletsLeft += taken;
        } else {
            UIcontrol::Mee->Isreloading = true;
            co_await next_frame();
            if (reloading) Player::Mee->Reload();
            // A magazine is swapped whole: rounds still in the old one are lost, not returned to
            // the stock.
            bulletsLeft = bulletsPerMag;
            --magazines;
        }
    } else if (loose) {
        co_return;
    }
    canSwicthMode = true;
    reloading = false;
    if (!loose) isFiring = false;
}

Routine Weaponscript::switch_mode(bool to_first) {
    // With selected off, the frame step ignores R and an empty magazine, and canSwicthMode keeps a
    // second X from starting another switch. Both return together with the new mode and its rate,
    // after the wait.
    selected = canSwicthMode = false;
    if (to_first) weaponAnim->get<ClipPlayer>()->rewind("SwitchAnim");
    play_clip("SwitchAnim");
    auto source = object().get<SoundSource>();
    source->clip = switchModeSound;
    source->play();
    co_await seconds(0.6f);
    currentMode = to_first ? firstMode : secondMode;
    fireRate = to_first ? fireRateFirstMode : fireRateSecondMode;
    selected = canSwicthMode = true;
}
