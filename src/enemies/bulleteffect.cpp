/*
 * Runs the tracers that make enemy fire visible, from a small pool that is used over and over. An
 * active muzzle starts a burst every 3 s, and each burst sets timers that launch tracers and play
 * sounds. A launched tracer is detached from the soldier and flies until a touch, a short ray or
 * its time limit switches it off, which frees its slot. The beam tracer does not fly: it is
 * stretched to the player's distance when enabled and goes out by itself.
 */
#include "enemies/bulleteffect.h"

#include <fmt/core.h>

#include "enemies/hostageai2.h"
#include "enemies/moveai.h"
#include "enemies/playershooting.h"
#include "enemies/soldiering.h"
#include "flow/game_layers.h"
#include "flow/leveltarget.h"
#include "flow/pausescreen.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/random.h"
#include "platform/render/line.h"
#include "platform/render/model.h"
#include "player/player.h"

namespace {

constexpr float burst_period = 3;
constexpr float tracer_times[] = {0.15f, 0.25f, 0.35f, 0.5f, 0.65f, 0.8f};

void halt(Object& tracer) {
    if (auto body = tracer.get<Body>()) body->set_velocity({});
}

void resize_box(Object& object, Vec3 size, Vec3 centre) {
    if (auto box = object.get<BoxCollider>()) {
        box->set_size(size);
        box->set_centre(centre);
    }
}

}  // namespace

// The muzzle

const MessageTable& bulleteffect::messages() const {
    static const MessageTable table{{"Shootnow", &bulleteffect::Shootnow}};
    return table;
}

void bulleteffect::on_create() {
    Roothostageai = object().root().get<HostageAI2>();
    Rootmoveai = object().root().get<MoveAI>();
}

void bulleteffect::on_enable() {
    // A muzzle enabled in any of these states sets no timers and stays silent until it is enabled
    // again.
    if (Player::Mee && Player::Mee->Isplayerdead) return;
    if (Leveltarget::Mee && Leveltarget::Mee->Stoptimer) return;
    if ((Roothostageai && Roothostageai->Activenow) || (Rootmoveai && Rootmoveai->Hostagenow)) return;

    // Both branches fire every 3 s: Shootbulletsthree sets its own next call, the other is
    // repeated by the timer. They differ in when the second bounce is heard, 0.65 or 0.5 s into
    // the burst.
    if (Rootmoveai && Rootmoveai->Alwaysfire)
        Shootbulletsthree();
    else
        every(0, burst_period, &bulleteffect::Shootbulletfour);
    if (auto source = object().get<SoundSource>()) {
        if (Pausescreen::Ismute) source->mute = true;
        source->full_distance = is_sniper_mission() ? 30 : 25;
        source->far_distance = source->full_distance + 5;
    }
}

void bulleteffect::on_disable() { cancel_all(); }

/// Launched tracers have left the soldier's tree, and would outlast him.
void bulleteffect::on_remove() {
    // A tracer that still has a parent is left to go with the tree it hangs in.
    for (Ref<Object> tracer : Bulletobjs)
        if (tracer && !tracer->parent()) tracer->remove();
}

void bulleteffect::burst(float second_bounce) {
    // Six launches share five slots, so the sixth, at 0.8 s, returns to the slot of the first, at
    // 0.15 s. It is skipped if that tracer is still flying.
    for (float time : tracer_times) {
        after(time, &bulleteffect::Shootnow);
        after(time, &bulleteffect::Effect);
    }
    if (auto source = object().root().get<SoundSource>(); source && Rootmoveai) {
        source->clip = Rootmoveai->Shootsound;
        source->play();
    }
    after(0.25f, &bulleteffect::Playbouncesound);
    after(second_bounce, &bulleteffect::Playbouncesound);
}

void bulleteffect::Shootbulletfour() { burst(0.5f); }

void bulleteffect::Shootbulletsthree() {
    burst(0.65f);
    after(burst_period, &bulleteffect::Shootbulletsthree);
}

void bulleteffect::Shootnow() {
    i = (i + 1) % pool_size;
    bool narrow = is_aiming_view();
    // The fan climbs by 0.15 and then jumps to the other side. From 0 the wide view gives 0.15,
    // 0.3, 0.45, 0.6, -0.55; the aiming view gives 0.15, 0.3, 0.45, -0.3.
    if (Divertvalue < (narrow ? 0.35f : 0.55f))
        Divertvalue += 0.15f;
    else
        Divertvalue = narrow ? -0.3f : -0.55f;

    Object& tracer = *Bulletobjs[i];
    // Slot and fan have already moved on, so a skipped launch still counts as a step in both.
    if (tracer.active()) return;
    // Detached, the tracer no longer follows the soldier's movements. It takes the muzzle's place
    // and rotation before it is shown, and the fan is added to that.
    tracer.set_parent(nullptr);
    halt(tracer);
    tracer.set_position(object().position());
    tracer.set_rotation(object().rotation());
    tracer.set_active(true);
    tracer.set_angles(tracer.angles() + Vec3{-Divertvalue, Divertvalue, 0});
}

void bulleteffect::Effect() { object().parent()->get<PlayerShooting>()->Bulleteffect(); }

void bulleteffect::Playbouncesound() {
    SoundSource& source = *object().get<SoundSource>();
    source.clip = Bulletbouncesouds[dice().integer(0, Bulletbouncesouds.count())];
    if (!source.is_playing()) source.play();
}

// The flying tracer

void Disablebulletnow::on_enable() {
    after(1.5f, &Disablebulletnow::Makedisable);
    // A short ray fifty times a second works beside the trigger, so the tracer can go out just
    // before it touches something.
    every(0, 0.02f, &Disablebulletnow::Late);
    resize_box(object(), {1, 1, 10}, {});
    if (auto trail = object().get<Trail>()) trail->order = 20;
}

void Disablebulletnow::on_disable() {
    cancel_all();
    // The body that flies is the parent's; stopping it here means that no old speed is left for
    // the next launch.
    halt(*object().parent());
}

void Disablebulletnow::Makedisable() { object().parent()->set_active(false); }

void Disablebulletnow::Late() {
    if (physics::cast({object().position(), -object().up()}, 1.5f)) Makedisable();
}

void Disablebulletnow::on_trigger_enter(Collider& other) {
    // An "Enemychecker" volume is no obstacle, and the tracer flies on through it.
    if (other.object().name != "Enemychecker") Makedisable();
}

// The beam tracer

void Disablenewbullet::on_create() {
    Ingamebullet = object().child("ingame bullet");
    for (std::size_t k = 0; k < Tex.size(); ++k) Tex[k] = pictures::named(fmt::format("Bulletyellow{}", k + 1));
    // AIshoot's rays leave out this layer, so a beam cannot block the shot it illustrates.
    object().layer = Ingamebullet->layer = layer::markers;
}

void Disablenewbullet::on_enable() {
    constexpr float beam_length = 41;  // at scale 1
    // The length used when the player is not hit: 2.4 * 41 is 98.4, close to the ray's reach of
    // 100.
    Vec3 scale{object().local_scale().x, object().local_scale().y, 2.4f};
    auto hit = cast_past(object(), {object().position(), object().forward()}, 100, ~mask_of(layer::beam_clear));
    if (hit && (hit->object->name == "Player_backup" || hit->object->name == "Playercollider")) {
        Pointhit = hit->point;
        scalevalue = hit->distance;
        // Ends the beam at the player: at a distance of 20.5 the scale is 0.5. If something else
        // is struck first, the full length stays.
        scale.z = scalevalue / beam_length;
    }
    object().set_local_scale(scale);

    Ingamebullet->set_local_position({-7, 0.015f, 11.5f});
    Ingamebullet->set_local_scale({20, is_aiming_view() ? 10 : 25, 2.4f});
    Ingamebullet->get<Model>()->texture = Tex[static_cast<std::size_t>(dice().integer(1, 4))];
    after(lifetime, &Disablenewbullet::Makedisable);
    resize_box(object(), {62, 32, 0.7f}, {0, 3.05f, 0.2f});
}

void Disablenewbullet::on_disable() { cancel_all(); }

void Disablenewbullet::Makedisable() { object().set_active(false); }
