#include "content/enemies/soldier_gun.h"

#include <algorithm>

#include "content/effects/effects.h"
#include "content/guns/guns.h"
#include "content/sounds/sounds.h"
#include "enemies/aishoot.h"
#include "enemies/bulleteffect.h"
#include "enemies/playershooting.h"
#include "enemies/soldiering.h"
#include "flow/game_layers.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"
#include "platform/scene/game_time.h"

namespace {

/// The game places the guns some ten units from their parent; at this scale that keeps them in the fist.
constexpr float mount_scale = 0.001f;
/// The same for the offset and the width that it gives a tracer's beam.
constexpr float tracer_scale = 0.003f;
constexpr float streak_length = 4;

/// Two crossed strips along z, from 0 to 1.
Mesh streak_mesh() {
    static const Mesh mesh = [] {
        std::vector<Vertex> corners;
        for (Vec3 across : {axis::right, axis::up})
            for (Vec2 uv : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}})
                corners.push_back({.position = across * (uv.y - 0.5f) + axis::forward * uv.x, .uv = uv});
        return make_mesh(corners, {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7});
    }();
    return mesh;
}

/// Flies a short streak down a tracer's beam, and no further than the first thing in its way.
class TracerFlight : public Behaviour {
public:
    Ref<Object> streak, shooter;

private:
    void on_enable() override { age_ = 0; }

    void on_late_frame() override {
        if (age_ == 0) reach_ = measure();  // only now has the tracer been fanned
        age_ += game_time::delta();
        float head = (reach_ + streak_length) * age_ / Disablenewbullet::lifetime;
        float tail = std::clamp(head - streak_length, 0.0f, reach_);
        float stretch = object().local_scale().z;
        Vec3 size = streak->local_scale();
        streak->set_local_position({0, 0, tail / stretch});
        streak->set_local_scale({size.x, size.y, std::max(std::min(head, reach_) - tail, 0.01f) / stretch});
    }

    float measure() const {
        constexpr float longest = 60;
        constexpr float clear_of_eyes = 2;  // any nearer, and it would fill the aiming view
        Ray beam{object().position(), object().forward()};
        auto hit = shooter ? cast_past(*shooter, beam, longest, mask_of(layer::world)) : std::nullopt;
        if (!hit) return longest;
        return hit->object->tag == "Player" ? std::max(hit->distance - clear_of_eyes, 0.0f) : hit->distance;
    }

    float age_ = 0;
    float reach_ = 0;
};

Object& add_tracer(Object& soldier) {
    Object& tracer = soldier.add_child("Tracer");
    tracer.set_active(false);
    tracer.set_local_scale({tracer_scale, tracer_scale, 1});
    Object& streak = tracer.add_child("ingame bullet");
    Model& look = streak.add<Model>(streak_mesh());
    look.blend = Blend::alpha;
    look.two_sided = true;
    look.lit = look.casts_shadow = false;
    tracer.add<Disablenewbullet>();
    auto& flight = tracer.add<TracerFlight>();
    flight.streak = streak;
    flight.shooter = soldier;
    return tracer;
}

Object& add_rifle(Object& mount, std::string name) {
    Object& rifle = mount.add_child(std::move(name));
    rifle.set_local_angles(PlayerShooting::lowered_gun_angles);
    rifle.set_local_scale(Vec3{1 / mount_scale});
    rifle.add<Model>(enemy_rifle().mesh);
    return rifle;
}

/// The flame switches itself off too soon to carry the shot's sound, so it hangs below what the game switches.
struct Flash : Behaviour {
    Ref<Object> flame;

    void on_enable() override { flame->set_active(true); }
};

Object& add_flash(Object& barrel) {
    Object& flash = barrel.add_child("Shot");
    flash.set_active(false);
    flash.add<Flash>().flame = effects::add(flash, effects::muzzle_flash());
    SoundSource& report = flash.add<SoundSource>();
    report.clip = sound(Cue::enemy_shot);
    report.play_on_enable = report.positional = true;
    report.full_distance = 25;
    return flash;
}

}  // namespace

Object& add_soldier_gun(Object& hand, Object& soldier, AIshoot& fire) {
    Object& gun = hand.add_child("Gunobj");
    gun.add<BoxCollider>(Vec3{0.07f, 0.16f, 0.9f}, Vec3{0, 0.04f, 0.18f}).set_enabled(false);

    // Turned so that the angles the game gives the lowered gun leave it straight in the hand.
    Object& mount = gun.add_child("Mount");
    mount.set_local_rotation(glm::inverse(rotation_of(PlayerShooting::lowered_gun_angles)));
    mount.set_local_scale(Vec3{mount_scale});

    Object& group = mount.add_child("Tracers");
    group.set_active(false);
    group.set_local_scale(Vec3{1 / mount_scale});
    Object& aimed = group.add_child("Standbullet");
    group.add<AIbulletdisable>().Standbullet = aimed;

    auto& visible = aimed.add<PlayerShooting>();
    visible.Defaultgun = add_rifle(mount, "Carried gun");
    visible.Gunstand = add_rifle(mount, "GunShootingStand");
    visible.Gunsit = add_rifle(mount, "GunShootingSit");
    visible.Standgunpos = visible.Gunstand->add_child("Muzzle", enemy_rifle().muzzle);
    visible.Sitgunpos = visible.Gunsit->add_child("Muzzle", enemy_rifle().muzzle);
    visible.Gunstand->set_active(false);
    visible.Gunsit->set_active(false);

    Object& barrel = aimed.add_child("GunBarrelEnd");
    SoundSource& bounces = barrel.add<SoundSource>();
    bounces.positional = true;
    bounces.volume = 0.4f;
    auto& bursts = barrel.add<bulleteffect>();
    bursts.Bulletbouncesouds = {sound(Cue::ricochet), sound(Cue::whizz)};
    for (int slot = 0; slot < bulleteffect::pool_size; ++slot) bursts.Bulletobjs.push_back(add_tracer(soldier));

    fire.Bulletefftct = group;
    fire.Fireeffect = add_flash(barrel);
    return gun;
}
