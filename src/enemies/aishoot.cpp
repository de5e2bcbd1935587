/*
 * Fires an enemy's shots as timed rays and reports the hits by message, while a separate tracer
 * group supplies the show. An order to fire starts a routine that aims, casts, deals with the hit
 * and waits, and it also switches the tracers on. Stopshooting ends the routines, the tracers and
 * the aiming calls together. The impacts are spawned once at the start and belong to this
 * component, which removes them when it goes.
 */
#include "enemies/aishoot.h"

#include "enemies/hostageai2.h"
#include "enemies/moveai.h"
#include "enemies/soldiering.h"
#include "flow/game_layers.h"
#include "platform/scene/scenes.h"
#include "player/player.h"

namespace {

// Neither ray is stopped by the markers layer, which the beam tracers are on. The ray at a hostage
// passes through the hostage shield as well.
constexpr LayerMask at_player = ~mask_of(layer::markers);
constexpr LayerMask at_hostage = ~mask_of(layer::markers, layer::hostage_shield);
constexpr float flash_seconds = 0.25f;

}  // namespace

const MessageTable& AIshoot::messages() const {
    static const MessageTable table{{"Shootnow", &AIshoot::Shootnow},
                                    {"Shoothostagesnow", &AIshoot::Shoothostagesnow},
                                    {"Stopshooting", &AIshoot::Stopshooting},
                                    {"Setpos", &AIshoot::Setpos}};
    return table;
}

void AIshoot::on_start() {
    Disableit();
    Playershootingobject = Bulletefftct->get<AIbulletdisable>()->Standbullet->child("GunBarrelEnd");
    Dirtclone = scenes::spawn(dirt_impact);
    Concreteclone = scenes::spawn(concrete_impact);
    Metalclone = scenes::spawn(metal_impact);
    Woodclone = scenes::spawn(wood_impact);
    Untaggedclone = scenes::spawn(untagged_impact);
    _player = Player::Mee;
}

void AIshoot::on_remove() {
    // They are spawned on their own and would outlive him. The check covers a removal before
    // on_start has made them.
    for (Ref<Object> impact : {Dirtclone, Concreteclone, Metalclone, Woodclone, Untaggedclone})
        if (impact) impact->remove();
}

/// A second order to fire takes the place of the first, so his rate of fire stays his own.
void AIshoot::Shootnow() {
    // Each order gets a new number. After a second order the count is 2, so the routine started
    // with 1 ends when it next wakes.
    run(shoot(++fire_orders_));
    show_fire();
}

void AIshoot::Shoothostagesnow() {
    run(shoothostages());
    show_fire();
}

/// The visible gun is aimed ten times while he is still turning, and once a second from then on.
void AIshoot::show_fire() {
    Bulletefftct->set_active(true);
    // Without this, a repeated order would leave the old timers running beside the new ones.
    cancel(&AIshoot::Shootmessage);
    for (int tenths = 1; tenths < 10; ++tenths) after(0.1f * static_cast<float>(tenths), &AIshoot::Shootmessage);
    every(1, 1, &AIshoot::Shootmessage);
}

void AIshoot::Shootmessage() { Playershootingobject->send_up("Gunpos"); }

void AIshoot::Stopshooting() {
    Disablebulletfunc();
    stop_routines();
    Disableit();
    cancel(&AIshoot::Shootmessage);
}

// The caller must aim Shootpostion first. A ray that meets nothing gives no flash and no
// animation.
std::optional<Hit> AIshoot::fire(LayerMask mask) {
    auto hit = cast_past(object(), {Shootpostion->position(), Shootpostion->forward()}, physics::unlimited, mask);
    if (hit) {
        object().send_down("Shootanim");
        Effect();
    }
    return hit;
}

Routine AIshoot::shoot(unsigned order) {
    while (_player && order == fire_orders_) {
        Shootpostion->look_at(_player->Tagetshootai->position());
        if (auto hit = fire(at_player)) {
            Object& struck = *hit->object;
            if (struck.tag == "Player" && struck.get<Player>()) struck.send_up({"Checkhealth", Damage});
            // A surface whose tag has no impact yields an empty reference, and the shot leaves no
            // mark.
            if (Ref<Object> impact = struck.name != "Player" ? impact_for(struck.tag) : nullptr) {
                impact->set_position(hit->point);
                impact->set_active(true);
            }
        }
        co_await seconds(Timetoshoot);
    }
}

Routine AIshoot::shoothostages() {
    while (true) {
        // This wait comes round with every shot: with Timetoshoot at 0.25 the shots fall at 1.5,
        // 3.25 and 5 seconds.
        co_await seconds(1.5f);
        if (auto executioner = object().get<HostageAI2>()) Shootpostion->look_at(executioner->Aimpos->position());
        if (auto hit = fire(at_hostage); hit && hit->object->root().tag == "Hostage") {
            hit->object->root().send_up("Death");
            // At that rate the next shot would come 1.75 s after the hit, so an executioner has
            // stopped by then.
            after(1.5f, &AIshoot::Hostagedied);
        }
        co_await seconds(Timetoshoot);
    }
}

// The match is exact, capitals included: "Dirt" is found, "dirt" is not.
Ref<Object> AIshoot::impact_for(const std::string& surface) const {
    if (surface == "wood") return Woodclone;
    if (surface == "metal") return Metalclone;
    if (surface == "Dirt") return Dirtclone;
    if (surface == "concrete") return Concreteclone;
    if (surface == "Untagged") return Untaggedclone;
    return {};
}

void AIshoot::Effect() {
    Fireeffect->set_active(true);
    after(flash_seconds, &AIshoot::Disableit);
}

void AIshoot::Disableit() { Fireeffect->set_active(false); }

void AIshoot::Hostagedied() {
    if (auto executioner = object().get<HostageAI2>()) {
        executioner->Standpose();
        Stopshooting();
    }
}

void AIshoot::Disablebulletfunc() { Bulletefftct->set_active(false); }

void AIbulletdisable::on_enable() { Standbullet->set_active(true); }

// Puts the group back at the soldier's root with both variants hidden; the next on_enable starts
// from the standing one.
void AIbulletdisable::on_disable() {
    object().set_position(object().root().position());
    show(false, false);
}

void AIbulletdisable::Checkit() {
    bool standing = object().root().get<MoveAI>()->Shootingstatus == "Stand";
    show(standing, !standing);
}

void AIbulletdisable::show(bool standing, bool crouched) {
    if (Sitbullet) Sitbullet->set_active(crouched);
    Standbullet->set_active(standing);
}
