#include "enemies/bombexplosion.h"

#include "enemies/vehicle.h"
#include "flow/uicontrol.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/drawable.h"
#include "platform/tween/tween.h"

namespace {

constexpr float blast_radius = 15;
constexpr float lift = 100;

}  // namespace

const MessageTable& Bombexplosion::messages() const {
    static const MessageTable table{{"Blastnow", &Bombexplosion::Blastnow}, {"Safeblast", &Bombexplosion::Safeblast}};
    return table;
}

void Bombexplosion::on_start() { Cameraobj->set_active(false); }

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
    tween::rotate(Stopingobj, {.z = 30, .time = 5, .delay = 0.5f, .ease = Ease::linear});
}

void Bombexplosion::Disablebombeffect() { Explosionobj->set_active(false); }

void Bombexplosion::Checknow() {
    if (Vehicle::Mee) Vehicle::Mee->Checkstatus();
}
