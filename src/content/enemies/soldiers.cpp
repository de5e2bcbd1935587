/*
 * Assembles a whole enemy on a bare root: body, navigation, figure, behaviour, overlay and gun.
 * The outfit picks the figure and a small set of numbers, and the rest is shared. The order
 * matters, as the overlay needs the soldier and the figure's head, and the gun needs the figure's
 * hand and the fire component.
 */
#include "content/enemies/soldiers.h"

#include "content/effects/effects.h"
#include "content/enemies/overlay.h"
#include "content/enemies/soldier_gun.h"
#include "content/people/people.h"
#include "content/sounds/sounds.h"
#include "enemies/aishoot.h"
#include "enemies/disableplayerai.h"
#include "enemies/enemy_triggers.h"
#include "enemies/moveai.h"
#include "flow/game_layers.h"
#include "platform/audio/sound_source.h"
#include "platform/nav/agent.h"
#include "platform/physics/collider.h"

namespace {

struct Kind {
    float run_speed;
    float damage;
    float seconds_between_shots;
};

Kind kind_of(Outfit outfit) {
    switch (outfit) {
        case Outfit::raider: return {6, 1.1f, 0.3f};
        case Outfit::heavy: return {4, 2.4f, 0.55f};
        case Outfit::boss: return {4.5f, 2.4f, 0.4f};
        default: return {5, 1.5f, 0.4f};
    }
}

/// Where shots leave, against the root: over low cover, whether he stands or crouches.
const Vec3 shooting_point{0, 0.45f, 0};

void add_impacts(AIshoot& fire) {
    fire.dirt_impact = fire.concrete_impact = fire.untagged_impact = effects::dust();
    fire.wood_impact = effects::splinters();
    fire.metal_impact = effects::sparks();
}

// As a trigger the sphere notices what enters it without blocking it.
Object& add_sensor(Object& parent, std::string name, float radius, Vec3 centre) {
    Object& sensor = parent.add_child(std::move(name));
    sensor.layer = layer::markers;
    sensor.add<SphereCollider>(radius, centre).set_trigger(true);
    return sensor;
}

void build_soldier(Object& root, Outfit outfit) {
    Kind kind = kind_of(outfit);
    root.tag = "Enemy";
    root.add<CapsuleCollider>(0.2f, 0.9f, Vec3{0, -0.45f, 0});
    root.add<Agent>().turn_speed = 540;
    root.add<SoundSource>().positional = true;
    SoldierFigure figure = add_soldier_figure(root, outfit);

    auto& soldier = root.add<MoveAI>();
    soldier.Speed = kind.run_speed;
    soldier.Playeranim = figure.body;
    soldier.Headobj = figure.head;
    soldier.Headmanualobj = root.add_child("Head marker");
    soldier.Ragdollobjects = figure.ragdoll;
    soldier.Shootsound = sound(Cue::enemy_shot);
    soldier.Alertsound = {sound(Cue::shout), sound(Cue::grunt)};

    auto& overlay = root.add<DisableplayerAI>();
    overlay.health_bar_template = health_bar_template(soldier);
    overlay.bomb_icon_template = bomb_icon_template();
    overlay.knife_icon_template = knife_icon_template();
    // With the root 1 above the ground, this sphere spans heights from 0.2 to 0.8, so level floor
    // does not touch it.
    overlay.Checkcanmoveobj = add_sensor(root, "Canmovechecker", 0.3f, {0, -0.5f, 0});
    // The head looks along its right axis. The bubble reaches the ground, where the dead lie.
    overlay.Enemycheckerobj = add_sensor(*figure.head, "Enemychecker", 1.5f, {1.2f, -0.7f, 0});
    overlay.Enemycheckerobj->add<Enemychecker>();

    auto& fire = root.add<AIshoot>();
    fire.Damage = kind.damage;
    fire.Timetoshoot = kind.seconds_between_shots;
    fire.Shootpostion = root.add_child("Shooting point", shooting_point);
    add_impacts(fire);
    // This call also fills in the flash and tracers of `fire`, so that component has to exist
    // first.
    soldier.Gunobject = add_soldier_gun(*figure.gun_hand, root, fire);

    // Last, so that no child takes it on: shots pass the capsule and meet the limbs and the head.
    root.layer = layer::markers;
}

}  // namespace

Template soldier_template(Outfit outfit) {
    // The outfit is captured by value, so the recipe can run long after this call has returned.
    return {name_of(outfit), [outfit](Object& root) { build_soldier(root, outfit); }};
}
