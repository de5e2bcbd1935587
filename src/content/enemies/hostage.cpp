#include "content/enemies/hostage.h"

#include "content/effects/effects.h"
#include "content/enemies/soldiers.h"
#include "content/people/people.h"
#include "enemies/hostageai.h"
#include "enemies/hostageai2.h"
#include "enemies/hostagehit.h"
#include "enemies/moveai.h"
#include "flow/game_layers.h"
#include "flow/instantiateplayers.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "presentation/cutaways.h"

namespace {

/// Where an executioner stops, against the hostage's root: near enough to fire from within 2.
const Vec3 executioner_stop{1.2f, 0, 0.9f};
/// Where enemy fire at him aims: his chest.
const Vec3 chest{0, -0.1f, 0};
/// Over the player's views, under the HUD.
constexpr float scene_camera_depth = 6;
/// A captor's aim dips to a kneeling man a couple of metres away.
constexpr float captor_aim_pitch = 16;
/// The zone of a hostage scene: low, so that it is in no tap's or shot's way, and wide enough to hold the player
/// on either side of his cover point.
const Vec3 scene_zone_size{4, 1, 4};
const Vec3 scene_zone_lift{0, 0.5f, 0};

}  // namespace

Object& add_scene_camera(Object& parent, std::string name, Vec3 place, Vec3 target) {
    Object& eye = parent.add_child(std::move(name), place);
    eye.look_at(target);
    auto& camera = eye.add<Camera>();
    camera.field_of_view = 40;
    camera.depth = scene_camera_depth;
    camera.mask = ~mask_of(layer::interface, layer::enemy_overlay, layer::held_gun, layer::markers, layer::blocked);
    eye.set_active(false);
    return eye;
}

Object& add_hostage(Object& parent, Vec3 ground, float heading, Vec3 camera_place) {
    Object& root = parent.add_child("Hostage", ground + axis::up);
    root.set_local_angles({0, heading, 0});
    root.tag = "Hostage";
    add_hostage_figure(root);
    root.add_child("Hostagepos", executioner_stop);
    root.add_child("Aimpos", chest);
    auto& hostage = root.add<Hostagehit>();
    hostage.Cameraobj = add_scene_camera(parent, "Hostage camera", camera_place, root.position());
    hostage.blood_template = effects::hit_puff();
    return root;
}

Template captor_template(Outfit outfit, Ref<Object> hostage, Ref<Object> camera, Ref<Object> patrol_end) {
    const Template soldier = soldier_template(outfit);
    return {soldier.name, [=](Object& root) {
                soldier.build(root);
                root.child("Shooting point")->set_local_angles({captor_aim_pitch, 0, 0});
                auto& captor = root.add<HostageAI>();
                captor.Playeranim = root.get<MoveAI>()->Playeranim;
                captor.Targetobject = hostage;
                captor.Hostagecamera = camera;
                captor.Movepoint = patrol_end;
            }};
}

Template executioner_template(Outfit outfit) {
    const Template soldier = soldier_template(outfit);
    return {soldier.name, [=](Object& root) {
                soldier.build(root);
                root.add<HostageAI2>();
            }};
}

void give_execution_orders(Instantiateplayers& spawner, Object& hostage, float delay) {
    auto& orders = spawner.object().add<HostageAI2>();
    orders.Hostage = hostage;
    orders.Hostagepos = hostage.child("Hostagepos");
    orders.Timetoshoothostage = delay;
    // The marker only carries these settings; the executioner that it makes acts on them.
    orders.set_enabled(false);
}

void add_hostage_scene(Object& parent, Vec3 stop, Ref<Object> camera) {
    Object& zone = parent.add_child("Hostage scene", stop + scene_zone_lift);
    zone.layer = layer::markers;
    zone.add<BoxCollider>(scene_zone_size).set_trigger(true);
    zone.add<Showscene>().Hostagecam = camera;
}
