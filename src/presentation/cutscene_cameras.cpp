/*
 * Drives the cameras of close-up scenes. When Melecam is switched on it picks a framing and starts
 * the slow motion and the blood bursts, which then run on their own delays. Each frame it moves
 * along the loop, if that framing was chosen, and turns to its target. Both framings place the
 * camera through stand_at, which keeps the wanted spot in spot_ apart from the place a wall
 * allows. Knifecam just faces its object.
 */
#include "presentation/cutscene_cameras.h"

#include "flow/game_layers.h"
#include "flow/pausescreen.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/random.h"
#include "platform/render/camera.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scenes.h"
#include "platform/tween/tween.h"
#include "presentation/lifetimes.h"

namespace {

constexpr float far_clip = 500;
constexpr int jump_spots = 4;
constexpr int loop_start = 5;
constexpr float jump_delay = 1.75f;
constexpr float slow_motion = 0.35f;
constexpr float slow_motion_length = 0.5f;
constexpr float blood_shown = 0.3f;
constexpr float arrival = 0.75f;
constexpr float travel_speed = 1.5f;
/// How far in front of a wall the camera stops.
constexpr float wall_margin = 0.25f;

Ref<Object> one_of(const List<Ref<Object>>& spots, int first, int count) {
    // The upper bound is left out: first 5 and count 2 give entry 5 or 6.
    return spots[dice().integer(first, first + count)];
}

}  // namespace

void Melecam::on_enable() {
    game_time::set_scale(1);
    if (const auto eye = object().get<Camera>()) eye->far_clip = far_clip;
    // The flag is static, so the turns carry over from one Melecam to the next.
    if (randomnum != 0) {
        Looknow = true;
        stand_at(one_of(Waypoints, loop_start, 2)->position());
        randomnum = 0;
    } else {
        // With 10 Points the camera starts at one of 0 to 5, and Changepos later picks from 6 to
        // 9. Points therefore needs more than four entries.
        stand_at(one_of(Points, 0, Points.count() - jump_spots)->position());
        after(jump_delay, &Melecam::Changepos);
        randomnum = 1;
        Looknow = false;
    }
    Count = 0;
    run(Timechange());
    if (Bloodparticleprefab && !Bloodparticle) {
        Bloodparticle = scenes::spawn(Bloodparticleprefab);
        if (const auto lifetime = Bloodparticle->get<DestroyAfter>()) lifetime->destroyAfter = blood_shown;
        Bloodparticle->set_active(false);
    }
    if (!timetoshow.empty()) {
        i = 0;
        after(timetoshow[0], &Melecam::Showbloodparticle);
    }
    if (const auto source = object().get<SoundSource>(); source && !Pausescreen::Ismute) source->play();
}

// Being switched off in the middle of Timechange would otherwise leave the game in slow motion.
void Melecam::on_disable() { game_time::set_scale(1); }

Routine Melecam::Timechange() {
    co_await seconds(dice().real(Slowactinvaluemin, Slowactinvaluemax));
    game_time::set_scale(slow_motion);
    co_await seconds(slow_motion_length);
    game_time::set_scale(1);
}

void Melecam::on_frame() {
    if (Looknow) {
        // Arrival is measured from spot_, not from the object: a wall may hold the camera back,
        // and it might then never come near enough to move on to the next waypoint.
        if (glm::distance(spot_, Waypoints[Count]->position()) < arrival) Count = (Count + 1) % Waypoints.count();
        const Vec3 way = Waypoints[Count]->position() - spot_;
        const float stride = travel_speed * game_time::delta();
        // A last step shorter than the stride is taken whole, which prevents overshooting and
        // keeps a zero vector away from unit.
        stand_at(spot_ + (glm::length(way) <= stride ? way : unit(way) * stride));
    }
    if (Camtarget) object().look_at(Camtarget->position());
}

void Melecam::Changepos() { stand_at(one_of(Points, Points.count() - jump_spots, jump_spots)->position()); }

void Melecam::stand_at(Vec3 spot) {
    spot_ = spot;
    Vec3 place = spot;
    if (Camtarget) {
        const Vec3 target = Camtarget->position();
        const float length = glm::distance(target, spot);
        // Neither triggers nor the player's own rig, which the stage stands beside, keep it back.
        for (const Hit& hit : physics::cast_all({target, unit(spot - target)}, length, mask_of(layer::world))) {
            if (hit.collider->is_trigger() || &hit.object->root() == &object().root()) continue;
            // A wall 3 units from the target puts the camera 2.75 units from it; one nearer than
            // the margin puts it on the target itself.
            place = target + unit(spot - target) * std::max(0.f, hit.distance - wall_margin);
            // The first hit that counts decides, so this relies on the hits coming nearest first.
            break;
        }
    }
    object().set_position(place);
}

void Melecam::Showbloodparticle() {
    if (Bloodparticle) {
        Bloodparticle->set_local_position(Bloodpos[i]->position());
        Bloodparticle->set_active(true);
    }
    if (Bloodpos.count() < 2) return;
    if (i < Bloodpos.count() - 1) {
        ++i;
        // Times of 0.5, 0.4 and 0.6 give bursts at 0.5, 0.9 and 1.5 seconds. timetoshow needs an
        // entry for each blood spot.
        after(timetoshow[i], &Melecam::Showbloodparticle);
    }
}

// Each jolt starts while the waits go on, so the jolts begin 0.25, 1.25 and 2.5 seconds in.
Routine Melecam::Camshakes() {
    const auto shake = [this](float degrees) { tween::shake_rotation(object(), {.y = degrees, .time = 0.25f}); };
    co_await seconds(0.25f);
    shake(2);
    co_await seconds(1);
    shake(5);
    co_await seconds(1.25f);
    shake(4);
}

void Knifecam::on_frame() {
    // Without a Lookobj the scale is set to 1 in every frame, so a slower one set elsewhere
    // doesn't last.
    if (Lookobj)
        object().look_at(Lookobj->position());
    else
        game_time::set_scale(1);
}
