#include "presentation/cutscene_cameras.h"

#include "flow/pausescreen.h"
#include "platform/audio/sound_source.h"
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

Ref<Object> one_of(const List<Ref<Object>>& spots, int first, int count) {
    return spots[dice().integer(first, first + count)];
}

}  // namespace

void Melecam::on_enable() {
    game_time::set_scale(1);
    if (const auto eye = object().get<Camera>()) eye->far_clip = far_clip;
    if (randomnum != 0) {
        Looknow = true;
        object().set_position(one_of(Waypoints, loop_start, 2)->position());
        randomnum = 0;
    } else {
        object().set_position(one_of(Points, 0, Points.count() - jump_spots)->position());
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

void Melecam::on_disable() { game_time::set_scale(1); }

Routine Melecam::Timechange() {
    co_await seconds(dice().real(Slowactinvaluemin, Slowactinvaluemax));
    game_time::set_scale(slow_motion);
    co_await seconds(slow_motion_length);
    game_time::set_scale(1);
}

void Melecam::on_frame() {
    if (Looknow) {
        if (glm::distance(object().position(), Waypoints[Count]->position()) < arrival)
            Count = (Count + 1) % Waypoints.count();
        const Vec3 way = Waypoints[Count]->position() - object().position();
        const float stride = travel_speed * game_time::delta();
        object().move_by(glm::length(way) <= stride ? way : unit(way) * stride);
    }
    if (Camtarget) object().look_at(Camtarget->position());
}

void Melecam::Changepos() {
    object().set_position(one_of(Points, Points.count() - jump_spots, jump_spots)->position());
}

void Melecam::Showbloodparticle() {
    if (Bloodparticle) {
        Bloodparticle->set_local_position(Bloodpos[i]->position());
        Bloodparticle->set_active(true);
    }
    if (Bloodpos.count() < 2) return;
    if (i < Bloodpos.count() - 1) {
        ++i;
        after(timetoshow[i], &Melecam::Showbloodparticle);
    }
}

Routine Melecam::Camshakes() {
    const auto shake = [this](float degrees) {
        tween::shake_rotation(object(), {.y = degrees, .time = 0.25f});
        return seconds(0.25f);
    };
    co_await seconds(0.25f);
    co_await shake(2);
    co_await seconds(1);
    co_await shake(5);
    co_await seconds(1.25f);
    co_await shake(4);
}

void Knifecam::on_frame() {
    if (Lookobj)
        object().look_at(Lookobj->position());
    else
        game_time::set_scale(1);
}
