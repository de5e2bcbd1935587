/*
 * Supplies the pacing, ray, reload, sound and sight steps from which a derived gun can build its
 * Gunfire and Zoom. on_start fills the magazine and spawns one inactive instance of each impact
 * effect, which show_impact moves about instead of spawning more. Aiming has two parts: set_aiming
 * picks the goal and measures the way, and the step methods cover it by one frame's share per
 * call.
 */
#include "player/gun.h"

#include <algorithm>

#include "flow/uicontrol.h"
#include "platform/anim/clip_player.h"
#include "platform/audio/sound_source.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/screen.h"
#include "platform/render/text.h"
#include "platform/scene/game_time.h"
#include "platform/scene/object.h"
#include "platform/scene/scenes.h"
#include "player/player.h"

namespace {

constexpr float hip_world_view = 40;
constexpr float hip_gun_view = 50;
constexpr float raised_gun_view = 40;
constexpr float click_interval = 0.5f;

Object& spare_effect(const Template& effect) {
    Object& made = scenes::spawn(effect);
    made.set_active(false);
    return made;
}

}  // namespace

const MessageTable& Gun::messages() const {
    static const MessageTable table{{"Gunfire", &Gun::Gunfire}, {"Zoom", &Gun::Zoom}};
    return table;
}

void Gun::on_start() {
    weaponCamera = scenes::find_tagged("WeaponCamera");
    // Despite its tag, this is the camera that draws the world.
    mainCamera = scenes::find_tagged("Cameraweapon");
    muzzleFlash->set_enabled(false);
    muzzleLight->set_enabled(false);
    aiming = false;
    bulletsLeft = bulletsPerMag;
    MetalHole = spare_effect(Metal);
    Concretehole = spare_effect(Concrete);
    Woodhole = spare_effect(Wood);
    Dirthole = spare_effect(Dirt);
    Bloodhole = spare_effect(Blood);
    Untaggedhole = spare_effect(untagged);
}

// A reload stopped during its one-second wait has used no magazine.
void Gun::on_disable() { stop_routines(); }

bool Gun::shot_is_due() {
    const double now = game_time::now();
    // After a pause longer than fireRate the booked time moves up to one frame ago, which makes a
    // shot due at once. With a frame delta of 0 it equals now, and no shot is due.
    if (nextFireTime < now - fireRate) nextFireTime = now - game_time::delta();
    return nextFireTime < now;
}

bool Gun::take_turn() {
    if (!shot_is_due()) return false;
    // A shot at 2.0 with a fireRate of 0.1 blocks the next until the clock has passed 2.1.
    nextFireTime = game_time::now() + fireRate;
    return true;
}

std::optional<Hit> Gun::cast_shot(LayerMask mask) const {
    const auto holder = object().parent();
    return physics::cast({holder->position(), holder->forward()}, range, mask);
}

void Gun::show_impact(Object& effect, const Hit& hit) {
    effect.set_position(hit.point);
    effect.set_rotation(rotation_between(axis::forward, hit.normal));
    effect.set_active(true);
}

void Gun::click_empty() {
    if (magazines > 0 || game_time::now() < next_click_) return;
    next_click_ = game_time::now() + click_interval;
    play_once(soundEmpty);
}

Routine Gun::slow_reload(const char* clip, float speed, int magazines_used) {
    if (reloading) co_await next_frame();
    if (can_refill()) {
        reloading = UIcontrol::Mee->Isreloading = true;
        begin_reload(clip, speed);
        co_await seconds(1);
        magazines -= magazines_used;
        // Rounds left in the old magazine are lost: 12 of 50 becomes 50, not 62.
        bulletsLeft = bulletsPerMag;
        Player::Mee->Reload();
    }
    reloading = false;
}

void Gun::begin_reload(std::string_view clip, float speed) {
    play_clip(clip, speed);
    play_once(soundReload);
}

void Gun::play_clip(std::string_view clip, float speed) {
    auto player = weaponAnim->get<ClipPlayer>();
    player->set_speed(clip, speed);
    player->play(clip);
}

void Gun::restart_clip(std::string_view clip) {
    if (!weaponAnim) return;
    weaponAnim->get<ClipPlayer>()->rewind(clip);
    play_clip(clip);
}

void Gun::play_once(const Sound& sound) {
    if (auto source = object().get<SoundSource>(); source && sound) source->play_once(sound);
}

void Gun::show_size_and_bullets() const {
    UIcontrol::Mee->Noofbullets->text = fmt::format("{}/{}", bulletsPerMag, bulletsLeft);
}

bool Gun::set_aiming(bool raised) {
    if (aiming == raised) return false;
    aiming = raised;
    // Measured from where the gun is now, so a move can be reversed halfway.
    curVect = (raised ? aimPosition : hipPosition) - object().local_position();
    return true;
}

void Gun::step_sight() {
    // aimSpeed is a duration: a way of 0.2 in 0.25 seconds gives 0.8 units a second, and a longer
    // way takes the same time.
    const float step = glm::length(curVect) / aimSpeed * game_time::delta();
    object().set_local_position(towards(object().local_position(), aiming ? aimPosition : hipPosition, step));
}

void Gun::step_fields_of_view(bool raised, float widening) {
    auto step = [&](Object& camera, float narrow, float wide) {
        float& view = camera.get<Camera>()->field_of_view;
        // With a zoomSpeed of 0.5 the gun view narrows by 40 / 0.5 = 80 degrees a second, so 50 to
        // 40 takes an eighth of a second.
        view = raised ? std::max(narrow, view - game_time::delta() * narrow / zoomSpeed)
                      : std::min(wide, view + game_time::delta() * wide * widening);
    };
    step(*mainCamera, static_cast<float>(FOV), hip_world_view);
    step(*weaponCamera, raised_gun_view, hip_gun_view);
}

void Gun::show_models(bool shown) {
    // Hiding includes the flash but showing leaves it alone, so a gun does not reappear with its
    // flash lit.
    for (const auto& drawn : object().all_in_tree<Drawable>())
        if (!shown || drawn->object().name != "muzzle_flash") drawn->set_enabled(shown);
}

Rect Gun::centred_at_half_size(const Picture& picture) {
    // Truncating keeps whole pixels: a 101 by 50 picture on an 800 by 600 screen becomes 50 by 25
    // with its corner at 375, 287.
    const Vec2 size = glm::trunc(pictures::size_of(picture) / 2.0f);
    const Vec2 corner = glm::trunc((screen::size() - size) / 2.0f);
    return {corner.x, corner.y, size.x, size.y};
}
