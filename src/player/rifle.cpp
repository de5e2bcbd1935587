/*
 * Holds what the rifles share: taking over statistics, resolving a shot, its sound and recoil, the
 * growth of the spread and the drawn crosshair. resolve_shot() casts the ray, sends messages to
 * what was struck and leaves a mark; play_shot() does the part that happens whether or not
 * anything was hit. step_view() keeps the spread in triggerTime, and draw_crosshair() turns that
 * value into the gap between the four pieces.
 */
#include "player/rifle.h"

#include <algorithm>

#include "flow/pausescreen.h"
#include "flow/uicontrol.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/body.h"
#include "platform/random.h"
#include "platform/render/overlay.h"
#include "platform/render/screen.h"
#include "platform/scene/game_time.h"
#include "platform/scene/object.h"
#include "platform/scene/scenes.h"
#include "player/player.h"
#include "presentation/level1help.h"
#include "presentation/level2help.h"

namespace {

constexpr float tutorial_scope = 10;
constexpr float shot_volume = 0.7f;
constexpr float barrel_push = 200;

}  // namespace

void Rifle::take_statistics(float power, float magazine, float& scope) {
    // `scope` is a reference, so in the tutorials the caller's own value becomes 10 too, not just
    // FOV.
    if (Level1help::Mee || Level2help::Mee) scope = tutorial_scope;
    // The casts drop the fraction: a power of 34.9 becomes a damage of 34.
    damage = static_cast<int>(power);
    bulletsPerMag = static_cast<int>(magazine);
    FOV = static_cast<int>(scope);
}

void Rifle::show_fire_effect(float duration) {
    Fireeffect->set_active(true);
    after(duration, &Rifle::Disablefireeffect);
}

void Rifle::Disablefireeffect() {
    if (Fireeffect) Fireeffect->set_active(false);
}

std::optional<Hit> Rifle::resolve_shot(const Template& ground_mark) {
    const auto hit = cast_shot(shot_layers);
    if (!hit) return hit;
    Object& struck = *hit->object;
    Object& root = struck.root();
    // A copy, so the later checks use the tag as it was on impact even if a message handler
    // changes it.
    const std::string tag = struck.tag;

    if (tag == "Enemy" || tag == "AIcharacter" || tag == "Enemyhead") {
        UIcontrol::Mee->Finalhit = "Enemy";
        // Messages go to the root, so a hit on any limb reaches the whole enemy. A head hit
        // carries no damage value, while other hits pass the damage as a float, the type
        // Checkhealth() takes.
        root.send_up(tag == "Enemyhead" ? Message("Headshot") : Message("Checkhealth", static_cast<float>(damage)));
        show_impact(*Bloodhole, *hit);
        UIcontrol::Mee->Enemyname = root.name;
    }
    mark_surface(*hit, ground_mark);
    if (struck.name == "Explosionbomb") Player::Mee->Enablefollowbullet();
    if (struck.name == "Explosionbomb_Save") struck.send_up("Safeblast");
    if (tag == "Hostage") root.send_up("Death");
    if (tag == "Explosionbarell") {
        UIcontrol::Mee->Finalhit = "Barell";
        struck.send_up("Blastnow");
    }
    // The push acts at the point of impact, so a hit away from the centre also turns the barrel.
    if (auto body = struck.get<Body>(); body && tag == "Normalbarell")
        body->add_force_at(object().parent()->forward() * barrel_push, hit->point);
    return hit;
}

void Rifle::mark_surface(const Hit& hit, const Template& ground_mark) {
    const struct {
        std::string_view tag;
        Ref<Object> impact;
        const Template& mark;
    } surfaces[] = {{"metal", MetalHole, Metalmark},
                    {"concrete", Concretehole, ground_mark},
                    {"wood", Woodhole, Woodmark},
                    {"Untagged", Untaggedhole, ground_mark},
                    {"Dirt", Dirthole, ground_mark}};
    // A tag missing from the table, such as an enemy's, gets neither effect nor mark here.
    for (const auto& surface : surfaces) {
        if (hit.object->tag != surface.tag) continue;
        show_impact(*surface.impact, hit);
        // Templates have no rotation of their own, so a mark lies along the surface.
        const bool on_ground = hit.object->name == "Basecube";
        scenes::spawn(surface.mark, hit.point,
                      on_ground ? rotation_of({90, 0, 0}) : rotation_between(axis::forward, -hit.normal));
    }
}

Ref<SoundSource> Rifle::PlayAudioClip(const Sound& clip, Vec3 position, float volume) {
    Object& holder = scenes::create("One shot audio", position);
    auto& source = holder.add<SoundSource>();
    source.clip = clip;
    source.volume = volume;
    // A variation of 0.1 gives a pitch between 0.9 and 1.1, so repeated shots do not sound
    // identical.
    source.pitch = dice().real(1 - pitch_variation_, 1 + pitch_variation_);
    // When muted, the source is still created, returned and removed later, so callers get a source
    // in either case.
    if (!Pausescreen::Ismute) source.play();
    holder.remove(length_of(clip));
    return source;
}

void Rifle::play_shot(std::string_view clip) {
    PlayAudioClip(soundFire, object().position(), shot_volume);
    restart_clip(clip);
    kick_back();
    // Nothing here checks for an empty magazine; the caller has to make sure that a bullet is
    // left.
    --bulletsLeft;
}

void Rifle::kick_back() {
    const Vec3 kick{kickUpside, dice().real(-kickSideways, kickSideways), 0};
    // Kicks add up when shots follow quickly, since each starts from the current angles;
    // RecoilRecovery eases the camera back between them.
    weaponCamera->set_local_angles(weaponCamera->local_angles() - kick);
}

void Rifle::step_view(bool raised) {
    baseInaccuracy = raised ? baseInaccuracyAIM : baseInaccuracyHIP;
    maximumInaccuracy = raised ? maxInaccuracyAIM : maxInaccuracyHIP;
    step_fields_of_view(raised, 5);
    if (isFiring) triggerTime += inaccuracyIncreaseOverTime;
    // With limits 1 and 5, a spread of 7 becomes 5 and one of 0.5 becomes 1. Raising the gun
    // changes the limits first, so a wide hip spread is cut to the aiming maximum in the same
    // call.
    triggerTime = std::max(baseInaccuracy, std::min(triggerTime, maximumInaccuracy));
    // Cleared after the spread has grown, so a shot just fired still counts once before the wait
    // for the next one ends the firing state.
    if (nextFireTime > game_time::now()) isFiring = false;
}

bool Rifle::shows_crosshair() const { return selected && game_time::scale() != 0; }

void Rifle::draw_crosshair() {
    if (!crosshairFirstModeHorizontal) return;
    const Vec2 size = pictures::size_of(crosshairFirstModeHorizontal);
    // On an 800 by 600 screen with a 20 by 20 picture, low is (390, 290) and high (410, 310). A
    // gap of 10 starts the right piece at x 420 and the left one at 360, ending at 380: both are
    // 20 from the centre. Truncation keeps the base corners on whole pixels.
    const Vec2 low = glm::trunc((screen::size() - size) / 2.0f);
    const Vec2 high = glm::trunc((screen::size() + size) / 2.0f);
    const float gap = triggerTime * adjustMaxCroshairSize;
    position1 = {high.x + gap, low.y, size.x, size.y};
    position2 = {low.x, high.y + gap, size.x, size.y};
    position3 = {low.x - gap - size.x, low.y, size.x, size.y};
    position4 = {low.x, low.y - gap - size.y, size.x, size.y};
    // The rectangles are updated even while aiming; only the drawing is left out.
    if (aiming) return;
    for (Rect piece : {position1, position3}) overlay::draw(piece, crosshairFirstModeHorizontal);
    for (Rect piece : {position2, position4}) overlay::draw(piece, crosshairFirstModeVertical);
}

void Rifle::show_scope_overlay(bool shown) {
    if (auto image = UIcontrol::Mee->Crosshairimage) image->set_active(shown);
}
