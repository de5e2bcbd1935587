/*
 * Deals out blast damage by collecting the colliders within a sphere and sending "Checkhealth" up
 * from what they belong to. Soldiers with a body model are also thrown, by a force at the part
 * that was struck. The barrel does this on the message "Blastnow", Bombeffect on being enabled.
 */
#include "enemies/barellblast.h"

#include "enemies/moveai.h"
#include "enemies/soldiering.h"
#include "flow/pausescreen.h"
#include "platform/anim/animator.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/drawable.h"

namespace {

constexpr float barrel_radius = 10;
constexpr float explosion_radius = 50;

// throw_soldier follows these references unchecked, so this must hold before it is called.
bool has_body_model(Object& root) {
    auto soldier = root.get<MoveAI>();
    return soldier && soldier->Playeranim;
}

void throw_soldier(Object& root, Vec3 force, Vec3 point) {
    if (auto body = root.get<MoveAI>()->Playeranim->object().get<Body>()) body->add_force_at(force, point);
}

}  // namespace

const MessageTable& Barellblast::messages() const {
    static const MessageTable table{{"Blastnow", &Barellblast::Blastnow}};
    return table;
}

void Barellblast::on_start() { Brokenobj->set_active(false); }

void Barellblast::Blastnow() {
    Object& barrel = object();
    barrel.get<Drawable>()->set_enabled(false);
    Brokenobj->set_active(true);
    barrel.tag = "Normalbarell";

    Explosionpar->set_active(true);
    if (auto bang = Explosionpar->get<SoundSource>(); bang && !Pausescreen::Ismute) bang->play();
    Explosionpar->remove(1.5f);

    if (auto body = barrel.get<Body>()) {
        // Forces do not move a kinematic body, so it has to be released before the two pushes.
        body->set_kinematic(false);
        body->add_force(barrel.up() * 500.0f);
        body->add_force_at(barrel.forward() * 200.0f, barrel.to_world({0, 0.3f, 0}));  // above its middle: it topples
    }

    // The search yields colliders, not characters: a soldier with three hit zones in reach is hurt
    // and thrown three times. At the default of 1000 the player loses 20 for each of his.
    for (Ref<Collider> collider : physics::overlap_sphere(barrel.position(), barrel_radius, all_layers)) {
        Object& struck = collider->object();
        Object& root = struck.root();
        if (is_hit_zone(struck) && has_body_model(root)) {
            root.send_up({"Checkhealth", Helathtobededucted});
            throw_soldier(root, (root.up() + root.right()) * 300.0f, struck.position());
        } else if (struck.tag == "Player") {
            // From the part that was struck: the player sits below the root of his rig, which would not reach him.
            struck.send_up({"Checkhealth", Helathtobededucted / 50});
        }
    }
    MoveAI::Isattacking = true;
}

void Bombeffect::on_enable() {
    for (Ref<Collider> collider : physics::overlap_sphere(object().position(), explosion_radius, all_layers)) {
        Object& struck = collider->object();
        if (struck.tag != "Enemy") continue;
        Object& root = struck.root();
        root.send_up({"Checkhealth", 1000.0f});
        // Damage goes to whatever is tagged "Enemy"; the throw needs a soldier with a model too.
        if (has_body_model(root)) throw_soldier(root, root.up() * 600.0f, struck.position());
    }
}
