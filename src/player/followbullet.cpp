/*
 * Shows a finishing shot from a camera beside the slowed bullet. on_enable lays the rig along the
 * gun's line and hands Disablebullet the struck object or a fallback reach; on_physics_step then
 * drives the bullet and trails the camera after it. The camera starts to follow after 0.5 seconds,
 * and Speed rises 0.35 later. Disablebulletnow halts the flight, and put_away resets the rig so
 * that it can fly again.
 */
#include "player/followbullet.h"

#include "flow/game_layers.h"
#include "flow/pausescreen.h"
#include "flow/uicontrol.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "platform/scene/game_time.h"
#include "platform/scene/object.h"
#include "player/player.h"
#include "player/rifle.h"
#include "player/weaponmanager.h"

namespace {

constexpr float slow_motion = 0.25f;
constexpr float look_ahead = 1000;
constexpr float spin_speed = 1000;
constexpr float longest_miss = 20;

void show_bullet(Object& target, bool shown) {
    // Only the drawing is switched; the bullet's object and body stay as they are.
    for (const auto& drawn : target.child("Bullet")->all_in_tree<Drawable>()) drawn->set_enabled(shown);
}

}  // namespace

void Followbullet::on_create() {
    camera_home_ = object().local_position();
    bullet_home_ = Target->local_position();
}

void Followbullet::on_enable() {
    Mee = this;
    show_only(Guns, Weaponmanager::Changedweaponnumber);
    show_only(Finalbullets, Weaponmanager::Changedweaponnumber);
    UIcontrol::Mee->Bloodlevellow->set_active(false);
    Gun->set_local_rotation(Currentgun->local_rotation());
    line_up();
    game_time::set_scale(slow_motion);
    after(0.5f, &Followbullet::Makenow);
    object().get<Camera>()->far_clip = 500;
    UIcontrol::Mee->Disablecontrols();
    physics::set_layers_collide(layer::followed_bullet, layer::markers, false);
    play(Bulletairsound);
}

// Lays the rig's right axis on the line of the shot, and tells the bullet what that shot struck.
void Followbullet::line_up() {
    const Ray shot{Currentgun->position(), Currentgun->forward()};
    object().parent()->set_position(shot.origin);
    object().parent()->set_rotation(Currentgun->rotation() * rotation_of({0, -90, 0}));
    // The camera is a child of the rig, so it can be aimed only once the rig is in place.
    object().look_at(Bulletobj->position());
    // The bullet's own layer is masked out, or the ray could strike the bullet itself.
    const auto hit = physics::cast(shot, physics::unlimited, Rifle::shot_layers & ~mask_of(layer::followed_bullet));
    Target->get<Disablebullet>()->aim_at(hit ? hit->object : nullptr, hit ? hit->distance : longest_miss);
}

void Followbullet::Makenow() {
    Nowfollow = !Stopnow;  // a target at arm's length has been struck by now
    after(0.35f, &Followbullet::Doublespeed);
}

void Followbullet::on_physics_step() {
    Finddistance();
    Bulletpos = Target->local_position();
    Bulletobj->turn_by({0, spin_speed * game_time::delta(), 0});
    if (Nowfollow) follow();
    // This is 2 units a second at first and 16 once Doublespeed has run. After the stop the body
    // is kinematic and is no longer driven.
    if (!Stopnow) Target->get<Body>()->set_velocity(Target->right() * Speed * 2.0f);
    object().look_at(Bulletobj->position());
}

void Followbullet::Finddistance() {
    const auto hit = physics::cast({Target->position(), Target->right()}, look_ahead);
    // With no enemy ahead, dist keeps its last value, which is 0 when a flight begins.
    if (hit && hit->object->root().tag == "Enemy")
        dist = glm::distance(Target->position(), hit->object->root().position());
}

void Followbullet::follow() {
    constexpr float far = 20, near = 5;
    // A dist of 12 picks the middle offset below, while exactly 20 or 5 leaves the camera where it
    // is.
    if (dist == far || dist == near) return;
    const Vec3 offset = dist > far ? Vec3{-0.75f, 0.25f, 5.15f} : dist > near ? Vec3{0.25f, 0, 5} : Vec3{0.5f, 0.5f, 2};
    object().set_local_position(blend(object().local_position(), Bulletpos + offset, Speed / 3 * game_time::delta()));
}

void Followbullet::Disablebulletnow() {
    show_bullet(*Target, false);
    Target->get<Body>()->set_kinematic(true);
    Stopnow = true;
    after(0.25f, &Followbullet::Disableit);
    // Disableit is booked before this return, so the bullet is put away even when muted or when
    // nothing was struck.
    if (!object().get<SoundSource>() || Pausescreen::Ismute || !Disablebullet::Collisionobj) return;
    play(Bullethitsound);
    after(0.75f, &Followbullet::Finalsound);
    UIcontrol::Mee->Showfinalsound();
}

Routine Followbullet::Disablethiscamer(float sec) {
    co_await seconds(sec);
    object().set_active(false);
}

void Followbullet::put_away() {
    const auto rig = object().parent();
    rig->set_active(false);
    rig->set_parent(Player::Mee->object());
    // Drops timers still booked, such as Doublespeed, which would change the values reset below.
    cancel_all();
    Speed = 1;
    dist = 0;
    Nowfollow = Stopnow = false;
    object().set_local_position(camera_home_);
    // Undoes Disablethiscamer, so that switching the rig on is enough to start the next flight.
    object().set_active(true);
    Target->set_local_position(bullet_home_);
    Target->get<Body>()->set_kinematic(false);
    Target->set_active(true);
    show_bullet(*Target, true);
}

void Followbullet::play(const Sound& sound) {
    auto source = object().get<SoundSource>();
    if (!source || Pausescreen::Ismute) return;
    source->clip = sound;
    source->play();
}
