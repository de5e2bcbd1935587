/*
 * Handles a shotgun's trigger, reload key, aim, muzzle flash and impacts. Gunfire spends one
 * bullet on a volley and calls FireOneShot once for each pellet; that reports the hit, leaves a
 * mark and stamps m_LastFrameShot with the current frame. The late frame compares this stamp with
 * the frame number to light the flash, so the two halves share nothing but that field.
 */
#include "player/shortgun.h"

#include "platform/audio/sound_source.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/render/drawable.h"
#include "platform/render/light.h"
#include "platform/render/overlay.h"
#include "platform/scene/game_time.h"
#include "platform/scene/object.h"

void Shortgun::on_frame() {
    if (selected) {
        show_size_and_bullets();
        if (input::key_pressed("R")) reload();
    }
    if (!reloading) {
        if (set_aiming(Iszoom) && !aiming) show_models(true);
        step_sight();
    }
    step_fields_of_view(aiming, 2);
}

void Shortgun::on_late_frame() {
    // The flash shows only in the frame that stamped the shot, at a random roll. The starting
    // stamp of -10 keeps it dark before the first volley.
    const bool fired = m_LastFrameShot == game_time::frame();
    if (fired) muzzleFlash->object().set_local_angles({0, 0, dice().real(0, 360)});
    muzzleFlash->set_enabled(fired);
    muzzleLight->set_enabled(fired);
}

void Shortgun::on_overlay() {
    if (!selected || !crosshair) return;
    Pos = centred_at_half_size(crosshair);
    if (!aiming) overlay::draw(Pos, crosshair);
}

void Shortgun::Gunfire() {
    if (!reloading && bulletsLeft > 0) {
        // A refused turn leaves before the pellets and the count, so it costs no bullet.
        if (!take_turn()) return;
        for (int pellet = 0; pellet < pelletsPerShot; ++pellet) FireOneShot();
        --bulletsLeft;
    } else if (bulletsLeft == 0) {
        click_empty();
        reload();
    }
}

void Shortgun::FireOneShot() {
    if (const auto hit = cast_shot(hittable_layers)) {
        Object& struck = *hit->object;
        const std::string tag = struck.tag;
        // This runs for each pellet, so ten pellets on one enemy send the full damage ten times.
        if (tag == "Enemy") struck.root().send_up({"Checkhealth", static_cast<float>(damage)});
        if (tag == "Enemyhead") struck.root().send_up("Headshot");
        if (struck.name == "Gunobj") logs::debug("Parent{}", struck.root().name);
        // A tag that is not in this table leaves no mark.
        const std::pair<std::string_view, Ref<Object>> impacts[] = {
            {"Enemy", Bloodhole}, {"Enemyhead", Bloodhole},   {"metal", MetalHole}, {"Concrete", Concretehole},
            {"Wood", Woodhole},   {"Untagged", Untaggedhole}, {"Dirt", Dirthole}};
        for (const auto& [surface, effect] : impacts)
            if (tag == surface) show_impact(*effect, *hit);
    }
    if (auto source = object().get<SoundSource>()) {
        source->clip = soundFire;
        source->play();
    }
    m_LastFrameShot = game_time::frame();
    restart_clip("ShotgunFire");
}
