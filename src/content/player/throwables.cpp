#include <fmt/core.h>

#include "content/effects/effects.h"
#include "content/guns/guns.h"
#include "content/player/rig_parts.h"
#include "content/sounds/sounds.h"
#include "flow/game_layers.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "player/enablebomb.h"
#include "player/enablebombset.h"
#include "player/enableknifes.h"
#include "player/player.h"
#include "presentation/cutscene_cameras.h"

namespace {

/// Enough for one throw after another: each is back in its pool two seconds after it left.
constexpr int pool_size = 3;
/// Above and ahead of his shoulder, so that a throw clears him and the cover in front of him.
const Vec3 throwing_spot{0.35f, 1.25f, 0.8f};
/// What flies is larger than what he holds, so that it can be followed across a yard.
constexpr float flying_scale = 1.8f;
/// Behind the knife and to one side, looking at it.
const Vec3 knife_camera_spot{0.55f, 0.3f, -1.3f};

Object& add_item(Object& spot, std::string name, float reach) {
    Object& item = spot.add_child(std::move(name));
    item.add<SphereCollider>(reach).set_trigger(true);
    item.set_active(false);
    return item;
}

Object& add_model(Object& item, std::string name, const Mesh& mesh) {
    Object& model = item.add_child(std::move(name));
    model.add<Model>(mesh);
    model.set_local_scale(Vec3(flying_scale));
    return model;
}

Object& add_bomb(Object& spot, int number) {
    Object& item = add_item(spot, fmt::format("Flying bomb {}", number), 0.25f);
    item.add<SoundSource>().clip = sound(Cue::swish);
    auto& bomb = item.add<Enablebomb>();
    bomb.Bombobj = add_model(item, "Bomb", bomb_mesh());
    bomb.Explosion = effects::add(item, effects::explosion());
    bomb.Explosion->add<SoundSource>().clip = sound(Cue::explosion);
    return item;
}

Object& add_knife_camera(Object& item, Object& knife) {
    Object& eye = item.add_child("Knife camera", knife_camera_spot);
    auto& view = eye.add<Camera>();
    view.field_of_view = 55;
    view.near_clip = 0.1f;
    // The cover markers would stand in the picture.
    view.mask = ~mask_of(layer::interface, layer::enemy_overlay, layer::held_gun, layer::markers);
    eye.add<Knifecam>().Lookobj = knife;
    eye.set_active(false);
    return eye;
}

Object& add_knife(Object& spot, int number) {
    Object& item = add_item(spot, fmt::format("Flying knife {}", number), 0.2f);
    item.add<SoundSource>();
    auto& knife = item.add<Enableknifes>();
    knife.Knifeobj = add_model(item, "Knife", knife_mesh());
    knife.Bloodeffect = effects::add(item, effects::hit_puff());
    knife.Cameraobj = add_knife_camera(item, *knife.Knifeobj);
    knife.Showforthis = true;
    knife.Knifesound = sound(Cue::swish);
    knife.Knifehitsound = sound(Cue::stab);
    return item;
}

}  // namespace

void add_throwables(Player& player) {
    Object& spot = player.object().add_child("Throwing spot", throwing_spot);
    auto& pools = player.object().add<Enablebombset>();
    for (int number = 1; number <= pool_size; ++number) {
        pools.Bombs.push_back(add_bomb(spot, number));
        pools.Knifes.push_back(add_knife(spot, number));
    }
}
