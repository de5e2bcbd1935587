/*
 * Sets off a mission bomb, in one of two ways chosen by the message that arrives. Both hide the
 * bomb, show the blast and hand the view to the blast camera with the controls off. The road bomb
 * then throws road pieces and vans and asks Vehicle for the outcome 5.5 s later; the safe bomb
 * lowers a barrier and returns the view. Once Vehicle::Isstop is set, either message is ignored.
 */
#include "enemies/bombexplosion.h"

#include "enemies/vehicle.h"
#include "flow/uicontrol.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/drawable.h"
#include "platform/tween/tween.h"
#include "player/player.h"

namespace {

constexpr float blast_radius = 15;
constexpr float lift = 100;
constexpr float barrier_delay = 0.5f, barrier_time = 5;

}  // namespace

const MessageTable& Bombexplosion::messages() const {
    static const MessageTable table{{"Blastnow", &Bombexplosion::Blastnow}, {"Safeblast", &Bombexplosion::Safeblast}};
    return table;
}

void Bombexplosion::on_start() { Cameraobj->set_active(false); }

// The bomb is hidden rather than removed, because its timers still have to call back into it.
void Bombexplosion::go_off() {
    object().get<Collider>()->set_enabled(false);
    object().get<Drawable>()->set_enabled(false);
    Explosionobj->set_active(true);
    after(1.5f, &Bombexplosion::Disablebombeffect);
    Cameraobj->set_active(true);
    if (UIcontrol::Mee) UIcontrol::Mee->Disablecontrols();
}

void Bombexplosion::Blastnow() {
    if (Vehicle::Isstop) return;
    go_off();
    Vec3 centre = object().position();
    for (Ref<Collider> collider : physics::overlap_sphere(centre, blast_radius, all_layers)) {
        Object& struck = collider->object();
        if (struck.name == "Road") {
            Ref<Body> body = struck.get<Body>();
            if (!body) body = struck.add<Body>();
            body->set_enabled(true);
            body->add_explosion(1000, centre, blast_radius, lift);
            // Set only if a road piece was in reach.
            Vehicle::Isstop = Makevalue;
        } else if (Ref<Object> base = struck.root().name == "Van" ? struck.root().child("Base") : nullptr) {
            if (auto body = base->get<Body>()) body->add_explosion(5000, centre, 50, lift);
        }
    }
    after(5.5f, &Bombexplosion::Checknow);
}

void Bombexplosion::Safeblast() {
    if (Vehicle::Isstop) return;
    go_off();
    // The 30 must equal lowered_angle in the boom gate's builder. From 120 that is 90 degrees in 5
    // s, finished at 5.5 s, just when give_back_view is called.
    tween::rotate(Stopingobj, {.z = 30, .time = barrier_time, .delay = barrier_delay, .ease = Ease::linear});
    // Nothing else would: only the road bomb, or the van falling or getting away, ends the mission.
    after(barrier_delay + barrier_time, &Bombexplosion::give_back_view);
}

void Bombexplosion::give_back_view() {
    const bool decided = Vehicle::Mee && (Vehicle::Mee->Status == "Vanfall" || Vehicle::Mee->Status == "Vanreached");
    // Leaves the view alone if the mission is decided, the player is dead or the camera is already
    // off.
    if (decided || (Player::Mee && Player::Mee->Isplayerdead) || !Cameraobj->active()) return;
    Cameraobj->set_active(false);
    if (!UIcontrol::Mee || !Player::Mee) return;
    UIcontrol::Mee->Enablecontrols();
    Player::Mee->resume_view();
}

void Bombexplosion::Disablebombeffect() { Explosionobj->set_active(false); }

void Bombexplosion::Checknow() {
    if (Vehicle::Mee) Vehicle::Mee->Checkstatus();
}
