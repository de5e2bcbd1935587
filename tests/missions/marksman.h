#pragma once

// What a test player does by touches in a real layout: runs from cover to cover, and fires one aimed shot.

#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "player/checkwaypoints.h"
#include "player/disablecollider.h"
#include "player/player.h"
#include "player/rifle.h"
#include "playtest/autoplayer/aim.h"
#include "playtest/driver.h"
#include "playtest/sight.h"

/// Runs from cover to cover to the last one, as quietly as he can, and waits out the cut to the hostage.
inline void advance_to_the_end(Driver& game) {
    for (const auto& stop : Checkwaypoints::Mee->object().all_in_tree<Disablecollider>()) {
        for (int turn = 0; turn < 40 && !sight::touch_place_of(stop->object()); ++turn) {
            const float side = Player::Mee->Maincam->to_local(stop->object().position()).x > 0 ? 1 : -1;
            game.drag({0.45f, 0.55f}, {0.45f + 0.05f * side, 0.55f}, 0.3f);
        }
        game.tap(stop->object());
        game.wait(5);
    }
}

/// Rises into the scope and fires one shot once its line meets `target`, aimed at its `part`.
inline void shoot_at(Driver& game, Object& target, const Object& part) {
    game.tap("Dock");
    game.wait(1.2f);
    game.tap("Zoom");
    game.wait(0.5f);
    Aim aim(game);
    const Camera& view = *Player::Mee->Cameraweapon->get<Camera>();
    game.until(
        [&] {
            aim.steer(view, part.position());
            const auto hit = physics::cast({view.object().position(), view.object().forward()}, physics::unlimited,
                                           Rifle::shot_layers);
            for (Ref<Object> part = hit ? hit->object : nullptr; part; part = part->parent())
                if (part == target) return true;
            return false;
        },
        30, "the sight on its target");
    aim.let_go();
    game.tap("Fire");
}
