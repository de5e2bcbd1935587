/*
 * Builds the player's view: an eye with a camera for the held guns alone, a lens below it with the
 * camera for the world, and a holder below the lens with the guns. A gun's number picks its row of
 * handling values, its model and its carrier's name, and add_gun joins these into a rifle with
 * clips, flashes, sounds and impacts. The weapon manager receives the guns in number order, and
 * the caller gets the eye and the lens.
 */
#include "content/effects/effects.h"
#include "content/guns/gun_rigs.h"
#include "content/guns/guns.h"
#include "content/kit/mesh_builder.h"
#include "content/sounds/sounds.h"
#include "flow/game_layers.h"
#include "platform/anim/animator.h"
#include "platform/anim/clip_player.h"
#include "platform/audio/sound_source.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/model.h"
#include "platform/scene/object.h"
#include "player/recoilrecovery.h"
#include "player/sniper.h"
#include "player/weaponmanager.h"
#include "player/weaponscript.h"

namespace {

using Mode = Weaponscript::fireMode;

constexpr float eye_height = 0.62f;
const Vec3 hip{0.15f, -0.215f, 0.42f};
// Against the hip this is 0.05 to the left, 0.025 up and 0.04 nearer the eye.
const Vec3 at_eye{0.1f, -0.19f, 0.38f};

struct Handling {
    Mode mode;
    float interval;
    float kick;
    int magazines;
    Cue shot;
};

// Rows go by gun number, the first being gun 1. The array's size is fixed by gun_count, so a row
// too many fails to compile, but a missing one would quietly be filled with zeros.
constexpr Handling handling[gun_count] = {
    {Mode::automatic, 0.12f, 0.35f, 20, Cue::assault_shot},
    {Mode::automatic, 0.13f, 0.5f, 20, Cue::heavy_assault_shot},
    {Mode::burst, 0.35f, 0.15f, 30, Cue::assault_shot},
    {Mode::automatic, 0.09f, 0.3f, 20, Cue::assault_shot},
    {Mode::automatic, 0.075f, 0.25f, 20, Cue::assault_shot},
    {Mode::automatic, 0.09f, 0.45f, 20, Cue::heavy_assault_shot},
    {Mode::semi, 1.2f, 1.1f, 25, Cue::sniper_shot},
    {Mode::semi, 0.8f, 0.9f, 25, Cue::sniper_shot},
    {Mode::semi, 0.7f, 0.6f, 25, Cue::sniper_shot},
    {Mode::semi, 1.0f, 1.1f, 25, Cue::heavy_sniper_shot},
    {Mode::semi, 0.9f, 1.2f, 25, Cue::heavy_sniper_shot},
    {Mode::semi, 0.8f, 1.6f, 25, Cue::heavy_sniper_shot},
};

// The mesh is made on the first call and shared by the guns after that. Its points are in the
// gun's own space, with the rear hand round the origin and the front hand near z 0.27, so a gun
// has to have its grip and handguard there.
Mesh hands_mesh() {
    static const Mesh hands = [] {
        constexpr Color glove = rgb(0x3b352e), sleeve = rgb(0x4f6146);
        MeshBuilder mesh;
        auto forearm = [&](Vec3 wrist, Vec3 elbow) {
            // The cuff sits 15% of the way to the elbow. The sleeve starts at radius 0.036 where
            // the glove ends at 0.03, which gives the wrist a visible edge.
            const Vec3 cuff = blend(wrist, elbow, 0.15f);
            mesh.cone(wrist, cuff, 0.026f, 0.03f, glove);
            mesh.cone(cuff, elbow, 0.036f, 0.055f, sleeve);
        };
        mesh.bevelled_box({0.008f, 0, -0.012f}, {0.062f, 0.085f, 0.08f}, 0.014f, glove);
        forearm({0.015f, -0.01f, -0.04f}, {0.12f, -0.12f, -0.36f});
        mesh.bevelled_box({-0.008f, 0.028f, 0.27f}, {0.07f, 0.04f, 0.09f}, 0.012f, glove);
        mesh.cone({-0.035f, 0.035f, 0.245f}, {-0.036f, 0.092f, 0.29f}, 0.016f, 0.011f, glove, 6);
        for (float z : {0.245f, 0.267f, 0.289f, 0.311f})
            mesh.cone({0.032f, 0.03f, z - 0.01f}, {0.036f, 0.095f, z}, 0.011f, 0.009f, glove, 6);
        forearm({-0.018f, 0.018f, 0.245f}, {-0.24f, -0.16f, -0.04f});
        return mesh.build();
    }();
    return hands;
}

/// Out to a pose by `peak`, and back to rest.
Clip jolt(float length, float peak, Vec3 offset, Vec3 angles) {
    // Keys are listed in order of time, so `peak` must lie between 0 and `length`. Both ends are
    // at rest, so a finished clip leaves no offset behind.
    return make_clip(
        {.length = length,
         .tracks = {{.position = {{0, {}}, {peak, offset}, {length, {}}},
                     .rotation = {{0, no_rotation}, {peak, rotation_of(angles)}, {length, no_rotation}}}}});
}

// add_gun names the object with this and draw_clip aims its track with it. Both must go through
// here, or the draw would find nothing to move.
std::string carrier_name(int number) { return "Carrier" + std::to_string(number); }

// It moves what is inside each gun: the guns' own parent gives the line of fire and must stay still.
Clip draw_clip() {
    constexpr float length = 0.4f;
    ClipData clip{.length = length};
    // Each carrier gets the same track, so one clip serves whichever gun is out. It comes up from
    // 0.2 below and 0.1 behind its place.
    for (int number = 1; number <= gun_count; ++number)
        clip.tracks.push_back({.target = carrier_name(number),
                               .position = {{0, {0, -0.2f, -0.1f}}, {length, {}}},
                               .rotation = {{0, rotation_of({30, -15, 0})}, {length, no_rotation}}});
    return make_clip(std::move(clip));
}

std::shared_ptr<const StateMachine> sway_machine() {
    // A swing to the right, back through the middle and to the left, rising a little at both
    // sides. The first and last keys are equal, so the loop closes without a jump.
    const Track drift{
        .position = {{0, {}}, {0.3f, {0.02f, 0.012f, 0}}, {0.6f, {}}, {0.9f, {-0.02f, 0.012f, 0}}, {1.2f, {}}}};
    return std::make_shared<const StateMachine>(
        StateMachine{.states = {{"Sway", make_clip({.length = 1.2f, .loops = true, .tracks = {drift}})}}});
}

// `shape` holds the rectangle's position and size attributes. The outline is 1 wide and straddles
// the edge, hence the half units: x 0.5 and width 11 paint from 0 to 12, just filling the picture.
Picture crosshair_piece(const char* shape) {
    return pictures::from_svg(std::string("<svg xmlns='http://www.w3.org/2000/svg' width='12' height='12'><rect ") +
                              shape + " fill='#fff' stroke='#000' stroke-opacity='0.5' stroke-width='1'/></svg>");
}

Object& add_model(Object& parent, const char* name, Mesh mesh) {
    Object& child = parent.add_child(name);
    child.add<Model>(std::move(mesh)).casts_shadow = false;
    return child;
}

Rifle& add_sniper(Object& gun, const Handling& how) {
    auto& rifle = gun.add<Sniper>();
    rifle.fireRate = how.interval;
    rifle.Reloadsound = sound(Cue::bolt);  // no soundReload: an empty rifle would restart it on every frame
    return rifle;
}

Rifle& add_assault_gun(Object& gun, const Handling& how, Object& model, Object& hands) {
    auto& rifle = gun.add<Weaponscript>();
    rifle.firstMode = how.mode;
    rifle.fireRateFirstMode = how.interval;
    rifle.soundReload = sound(Cue::reload);
    rifle.Gunobj = model;
    rifle.Handsobj = hands;
    return rifle;
}

Object& add_gun(Object& holder, int number) {
    static const Clip fire = jolt(0.12f, 0.025f, {0, 0.003f, -0.03f}, {-1.5f, 0, 0});
    static const Clip heavy_fire = jolt(0.45f, 0.05f, {0, 0.01f, -0.09f}, {-7, 0, 2});
    static const Clip lower = jolt(1, 0.35f, {0, -0.08f, -0.04f}, {14, -20, 25});
    // Numbers start at 1 and the table at 0. The number indexes the table directly, so the caller
    // must keep it within 1 to gun_count.
    const Handling& how = handling[number - 1];

    Object& gun = holder.add_child(std::string(gun_model(number).name), hip);
    gun.set_active(false);
    gun.add<SoundSource>();
    // Two nested objects, as two sets of clips move the gun: the holder's draw clip moves the
    // carrier, and the gun's own clips move the part inside. Each has a transform to itself, so a
    // shot during the draw does not overwrite it.
    Object& moving = gun.add_child(carrier_name(number)).add_child("Action");
    auto& clips = moving.add<ClipPlayer>();
    clips.add_clip("Fire", fire);
    clips.add_clip("sniperFire", heavy_fire);
    clips.add_clip("Reload", lower);
    clips.add_clip("SwitchAnim", lower);
    Object& model = add_model(moving, "Gun", gun_model(number).mesh);
    Object& hands = add_model(moving, "Hands", hands_mesh());
    auto add_flash = [&]() -> Object& {
        Object& flash = effects::add(moving, effects::muzzle_flash());
        flash.set_local_position(gun_model(number).muzzle);
        return flash;
    };
    // A rifle only ever switches this one off; what is seen is its Fireeffect.
    Object& idle_flash = add_flash();
    idle_flash.name = "muzzle_flash";

    Rifle& rifle = is_sniper_rifle(number) ? add_sniper(gun, how) : add_assault_gun(gun, how, model, hands);
    rifle.weaponAnim = moving;
    rifle.muzzleFlash = idle_flash.get<Model>();
    rifle.muzzleLight = idle_flash.get<Light>();
    rifle.Fireeffect = add_flash();
    // The same point the gun was created at, so the two must change together.
    rifle.hipPosition = hip;
    rifle.aimPosition = at_eye;
    rifle.zoomSpeed = 0.1f;
    rifle.magazines = how.magazines;
    rifle.kickUpside = how.kick;
    // A third of the upward kick: 1.6 up goes with about 0.53 sideways.
    rifle.kickSideways = how.kick / 3;
    rifle.soundFire = sound(how.shot);
    rifle.soundEmpty = sound(Cue::empty_gun);
    rifle.Metal = effects::sparks();
    rifle.Concrete = rifle.Dirt = rifle.untagged = effects::dust();
    rifle.Wood = effects::splinters();
    rifle.Blood = effects::hit_puff();
    rifle.Metalmark = rifle.Woodmark = rifle.Groundmark = effects::bullet_mark();
    rifle.crosshairFirstModeHorizontal = crosshair_piece("x='0.5' y='4.5' width='11' height='3'");
    rifle.crosshairFirstModeVertical = crosshair_piece("x='4.5' y='0.5' width='3' height='11'");
    rifle.adjustMaxCroshairSize = 3;
    return gun;
}

}  // namespace

FirstPersonView add_first_person_view(Object& aiming_rig) {
    Object& eye = aiming_rig.add_child("Weapon Camera", axis::up * eye_height);
    eye.tag = "WeaponCamera";
    eye.add<RecoilRecovery>();
    auto& gun_camera = eye.add<Camera>();
    gun_camera.field_of_view = 50;
    gun_camera.near_clip = 0.03f;
    gun_camera.far_clip = 5;
    gun_camera.depth = 2;
    // Keeps the world's picture and forgets its depths, so a gun held close to a wall is drawn
    // over it and not cut off by it. The greater depth puts this camera after the world's.
    gun_camera.clear = Camera::Clear::depth;
    gun_camera.mask = mask_of(layer::held_gun);

    Object& lens = eye.add_child("Cameraweapon");
    lens.tag = "Cameraweapon";
    auto& world_camera = lens.add<Camera>();
    world_camera.field_of_view = 40;
    world_camera.depth = 1;
    // Held guns are left to the camera above, which has its own field of view; drawn here too,
    // they would appear twice.
    world_camera.mask = ~mask_of(layer::interface, layer::enemy_overlay, layer::held_gun);
    // The sway moves the lens, and with it the world camera and the guns, but not the gun camera
    // on the eye above. That is why the guns are seen to drift. It starts switched off.
    lens.add<Animator>(sway_machine()).set_enabled(false);
    lens.add<Accuracy>();

    Object& holder = lens.add_child("Weapons");
    // Set before the guns are added, since children take on the layer of their parent. Guns on
    // another layer would be missed by the gun camera's mask.
    holder.layer = layer::held_gun;
    holder.add<SoundSource>().clip = sound(Cue::draw_gun);
    auto& clips = holder.add<ClipPlayer>();
    clips.add_clip("Draw", draw_clip());
    auto& manager = holder.add<Weaponmanager>();
    manager.Animobject = clips;
    // An empty slot 0, so that gun 1 is at index 1 and a gun's number is its index.
    manager.Weapons.emplace_back();
    for (int number = 1; number <= gun_count; ++number) manager.Weapons.push_back(add_gun(holder, number));
    return {eye, lens};
}
