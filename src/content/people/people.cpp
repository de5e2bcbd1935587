/*
 * Assembles the player, the soldiers and the hostage from a dressed figure, an animator and the
 * parts the game acts on. The player and the soldiers stand on a stance object that hangs below
 * the animated body but is attached to a ground point below the root, so moving the body does not
 * move the feet. The hostage has a plain stance and is animated from the root itself. Animators
 * are added last, once the objects that their clips name exist.
 */
#include "content/people/people.h"

#include "content/people/attached.h"
#include "content/people/figure.h"
#include "content/people/machines.h"
#include "content/people/ragdoll.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"

namespace {

const Vec3 ground_below_root{0, -1, 0};
constexpr float standing_body_height = -0.88f;

/// The object under `body` that a figure stands on: it stays on the ground below the root.
Attached& add_stance(Object& root, Object& body) {
    Object& ground = root.add_child("Ground", ground_below_root);
    // Subtracting the body's own position puts the stance at ground level from the start: for a
    // soldier -1 + 0.88 = -0.12 below his body.
    return body.add_child("Stance", ground_below_root - body.local_position()).add<Attached>(ground);
}

}  // namespace

PlayerFigure add_player_figure(Object& rig) {
    constexpr float turn_rate = 12;
    Object& body = rig.add_child("Body");
    Attached& stance = add_stance(rig, body);
    stance.turn_rate = turn_rate;
    const Figure figure = add_figure(stance.object(), Outfit::player);

    Object& arms = rig.add_child("Gun arms");
    Object& gun_group = arms.add_child("Totalguns");
    Object& grip = gun_group.add_child("Grip");
    Object& gun_hand = grip.add_child("Gun hand");
    // The attachment moves the grip and the sway clip turns its child "Gun hand", so neither
    // overwrites the other. That name must match the track's target in gun_sway.
    grip.add<Attached>(figure.gun_hand);
    return {.body = body.add<Animator>(player_machine()),
            .gun_arms = arms.add<Animator>(gun_arms_machine()),
            .gun_group = gun_group,
            .gun_hand = gun_hand,
            .item_hand = figure.gun_hand,
            .back = figure.back};
}

SoldierFigure add_soldier_figure(Object& root, Outfit outfit) {
    Object& body = root.add_child(name_of(outfit), {0, standing_body_height, 0});
    body.tag = "AIcharacter";
    // The game lets this body loose when he dies. It must stay put, since the ragdoll hangs below it.
    body.add<SphereCollider>(0.02f).set_trigger(true);
    Body& ballast = body.add<Body>();
    ballast.mass = 1e6f;
    ballast.feels_gravity = false;
    ballast.set_kinematic(true);

    const Figure figure = add_figure(add_stance(root, body).object(), outfit);
    add_hit_zones(figure, "Enemy", "Enemyhead");
    // He watches along his head's right axis.
    figure.head->set_local_angles({0, -90, 0});
    figure.head->parent()->add<Body>().set_kinematic(true);
    List<Ref<Object>> ragdoll = add_ragdoll(figure);
    return {.body = body.add<Animator>(soldier_machine()),
            .head = figure.head,
            .gun_hand = figure.gun_hand,
            .ragdoll = ragdoll};
}

Animator& add_hostage_figure(Object& root) {
    // Head and body share one tag, so a hit on either reads the same.
    add_hit_zones(add_figure(root.add_child("Stance", ground_below_root), Outfit::hostage), "Hostage", "Hostage");
    return root.add<Animator>(hostage_machine());
}
