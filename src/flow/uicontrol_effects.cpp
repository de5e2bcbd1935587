/*
 * Runs the headshot banner and the medikit pulse, and converts points between the player's view
 * and the HUD. The banner also books the headshot in the mission's and the stored totals. The two
 * viewport functions are inverses of each other, and over_world_point chains them: out through the
 * player's camera, back in through Cam.
 */
#include "flow/uicontrol.h"
#include "platform/device/settings.h"
#include "platform/render/camera.h"
#include "platform/render/text.h"
#include "platform/tween/tween.h"
#include "player/player.h"
#include "results/checklevelstatus.h"
#include "upgrades/upgradepage.h"

namespace {

/// A perspective camera's normalised depth is `offset + factor / distance`.
struct DepthCurve {
    float offset, factor;

    // With near 1 and far 3, offset is 2 and factor is -3: distance 1 gives 2 - 3 = -1, and
    // distance 3 gives 2 - 1 = 1.
    explicit DepthCurve(const Camera& camera) {
        const float range = camera.far_clip - camera.near_clip;
        offset = (camera.far_clip + camera.near_clip) / range;
        factor = -2 * camera.far_clip * camera.near_clip / range;
    }
};

}  // namespace

void UIcontrol::Showheadshottext() {
    const Ref<Object> text = Headshottextobj;
    text->get<Text>()->text = "Headshot";
    // What a banner still on screen has yet to do would cut this one short.
    tween::stop(text);
    tween::stop(Headshotimage);

    // The 0.01-second tweens put the text at its starting state, and the longer ones then play
    // from there. It fades out between 0.8 and 1 second, so the drop back to -1.7 at 1.1 happens
    // unseen.
    tween::fade(text, {.alpha = 1, .time = 0.01f});
    tween::move(text, {.y = -1.7f, .time = 0.01f});
    tween::scale(text, {.x = 0, .time = 0.01f});
    tween::scale(text, {.x = 0.1f, .time = 0.5f});
    tween::move(text, {.y = 1.2f, .time = 0.3f});
    tween::scale(text, {.x = 0, .time = 0.2f, .delay = 1});
    tween::move(text, {.y = -1.7f, .time = 0.01f, .delay = 1.1f});
    tween::fade(text, {.alpha = 0, .time = 0.2f, .delay = 0.8f});

    tween::fade(Headshotimage, {.alpha = 1, .time = 0.01f});
    tween::scale(Headshotimage, {.x = 0.7f, .time = 0.01f, .ease = Ease::linear});
    tween::move(Headshotimage, {.y = 2.5f, .time = 0.01f});
    tween::scale(Headshotimage, {.x = 0, .time = 0.3f, .delay = 0.6f});
    tween::move(Headshotimage, {.y = 5.25f, .time = 0.25f, .delay = 0.6f});

    // on_create resets this count for each mission, while Totalheadshots adds up across missions
    // in the settings.
    ++Checklevelstatus::Noofheadshots;
    Extrabonus += 100;
    settings::add_int(Upgradepage::Totalheadshots, 1);
}

void UIcontrol::Scalemedikitmax() {
    tween::scale(Medikitset, {.x = 1, .y = 1, .time = 0.35f, .ease = Ease::out_bounce});
    tween::scale(Medikitset, {.x = 0.8f, .y = 0.8f, .time = 0.35f, .delay = 0.4f, .ease = Ease::out_back});
    // The second tween ends at 0.75 seconds, so each round is over before the next begins. The
    // pulse repeats until Stopmedikitanim cancels it.
    after(0.8f, &UIcontrol::Scalemedikitmax);
}

void UIcontrol::Stopmedikitanim() {
    tween::scale(Medikitset, {.x = 0.8f, .y = 0.8f, .time = 0.01f, .ease = Ease::out_bounce});
    cancel(&UIcontrol::Scalemedikitmax);
}

Vec3 UIcontrol::WorldToNormalizedViewportPoint(const Camera& camera, Vec3 point) {
    Vec3 seen = camera.world_to_viewport(point);
    if (camera.orthographic) {
        // Depth is linear here: with near 0 and far 10, a distance of 5 becomes 0.
        seen.z = (seen.z - camera.near_clip) * 2 / (camera.far_clip - camera.near_clip) - 1;
    } else {
        const DepthCurve curve(camera);
        seen.z = curve.offset + curve.factor / seen.z;
    }
    return seen;
}

Vec3 UIcontrol::NormalizedViewportToWorldPoint(const Camera& camera, Vec3 point) {
    if (camera.orthographic) {
        point.z = camera.near_clip + (point.z + 1) * (camera.far_clip - camera.near_clip) * 0.5f;
    } else {
        const DepthCurve curve(camera);
        // Solves the curve for the distance: with near 1 and far 3, a z of 1 gives -3 / (1 - 2) =
        // 3. The divisor is not zero for z from -1 to 1, as offset is above 1 when 0 < near < far.
        point.z = curve.factor / (point.z - curve.offset);
    }
    return camera.viewport_to_world(point);
}

Vec3 UIcontrol::over_world_point(Vec3 point) const {
    // Needs _player, whose camera supplies the view.
    return NormalizedViewportToWorldPoint(*Cam,
                                          WorldToNormalizedViewportPoint(*_player->Maincam->get<Camera>(), point));
}
