/*
 * Builds the scene objects of a van mission and wires them to the scripts that run it. Each mesh
 * function picks a local origin to suit the collider or pivot that is added later, so the two have
 * to change together. A bomb is a visible object with a Bombexplosion, next to a blast that starts
 * switched off and a camera; the script turns both on when the bomb goes off. A boom gate must
 * exist before its safe bomb, which is given the gate's pivot as the thing to turn. A convoy hands
 * the axles and marks of its vans to one Enemyvan.
 */
#include "content/vehicles/van_mission.h"

#include "content/effects/effects.h"
#include "content/enemies/hostage.h"
#include "content/kit/mesh_builder.h"
#include "content/sounds/sounds.h"
#include "enemies/bombexplosion.h"
#include "enemies/vehicle.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"
#include "platform/scene/layers.h"

namespace {

constexpr Color asphalt = rgb(0x4a4846);
constexpr Color concrete = rgb(0xcfc3ad);
constexpr Color road_paint = rgb(0xeee6d2);
constexpr Color charge_olive = rgb(0x5d6440);
constexpr Color tape = rgb(0x2a2a28);
constexpr Color wire_red = rgb(0xc8322a);
constexpr Color warning = rgb(0xf2b632);
constexpr Color boom_white = rgb(0xf1ede4);
constexpr Color boom_red = rgb(0xc53a2c);
constexpr Color post_grey = rgb(0x6b6f73);
constexpr Color bottle_red = rgb(0xb8382b);
constexpr Color bottle_cap = rgb(0x8d9399);

/// Light enough for the blast to heave it before it falls.
constexpr float road_piece_mass = 4;
// Shared by the road mesh and its collider, so that the slab that is seen and the slab that is
// struck stay the same size.
constexpr float span_thickness = 0.8f;
constexpr float boom_height = 1.15f;
/// The boom's angle about the road while raised, and once it is down; the safe bomb's tween turns it to the second.
constexpr float raised_angle = 120, lowered_angle = 30;

// Dealt out in order and then round again: with four paints, a fifth van gets the first one.
const List<Color> van_paints{rgb(0xe7e2d6), rgb(0x8a9aa3), rgb(0xd9c9a0), rgb(0x6f7d5a)};

// The origin lies in the top surface: the slab is centred at -0.4, so its top is at 0 and its
// underside at -0.8. add_span relies on this to place pieces by the height of the road.
Mesh road_piece_mesh(float length, float width) {
    MeshBuilder mesh;
    mesh.box({0, -span_thickness / 2, 0}, {width, span_thickness, length}, concrete);
    // Raised 0.004 above the slab, and the paint 0.008, because faces in one plane would flicker.
    // At a width of 8 the asphalt is 7.4 across and ends at 3.7 on either side, where the kerbs
    // begin.
    mesh.panel({0, 0.004f, 0}, {width - 0.6f, length}, axis::up, asphalt);
    for (float side : {-1.f, 1.f})
        mesh.panel({side * (width / 2 - 0.55f), 0.008f, 0}, {0.15f, length}, axis::up, road_paint);
    // Covers 45% of the piece's length, so pieces laid end to end show a broken centre line.
    mesh.panel({0, 0.008f, 0}, {0.15f, length * 0.45f}, axis::up, road_paint);
    // The kerbs, which also stop nothing: the vans keep to the middle.
    for (float side : {-1.f, 1.f}) mesh.box({side * (width / 2 - 0.15f), 0.12f, 0}, {0.3f, 0.24f, length}, concrete);
    return mesh.build();
}

/// Blocks of charge bound to a board striped in warning colours, with a detonator whose wires and lamp show what it
/// is. Faces +z.
Mesh road_bomb_mesh() {
    MeshBuilder mesh;
    mesh.box({0, 0, -0.05f}, {1.5f, 0.9f, 0.06f}, tape);
    // The centres run from -0.625 to 0.625 in steps of 0.25, within the board's 1.5. The board's
    // front is at -0.02, so stripes at -0.015 lie just before it.
    for (int i = 0; i < 6; ++i)
        mesh.panel({-0.625f + 0.25f * static_cast<float>(i), 0, -0.015f}, {0.12f, 0.9f}, axis::forward, warning);
    for (float x : {-0.4f, 0.f, 0.4f}) mesh.bevelled_box({x, 0, 0.1f}, {0.34f, 0.62f, 0.24f}, 0.02f, charge_olive);
    for (float y : {-0.18f, 0.18f}) mesh.box({0, y, 0.1f}, {1.2f, 0.08f, 0.27f}, tape);
    mesh.box({0, 0.02f, 0.26f}, {0.4f, 0.24f, 0.1f}, tape);
    mesh.ball({0, 0.2f, 0.3f}, {0.08f, 0.08f, 0.08f}, glowing(wire_red));
    mesh.beam({-0.15f, 0.1f, 0.3f}, {-0.45f, 0.32f, 0.24f}, {0.03f, 0.03f}, wire_red);
    mesh.beam({0.15f, 0.1f, 0.3f}, {0.42f, 0.34f, 0.24f}, {0.03f, 0.03f}, warning);
    return mesh.build();
}

/// Round their middle, `middle` above their foot.
Mesh gas_bottles_mesh(float middle) {
    MeshBuilder mesh;
    // The bottles are modelled from the floor up, then shifted down by `middle`. That puts the
    // origin at half their height, where the collider of add_safe_bomb is centred.
    mesh.placed({0, -middle, 0}, {}, [&] {
        for (float x : {-0.24f, 0.24f}) {
            mesh.cylinder({x, 0, 0}, {x, 1.2f, 0}, 0.2f, bottle_red, 10);
            mesh.cone({x, 1.2f, 0}, {x, 1.36f, 0}, 0.2f, 0.07f, bottle_red, 10);
            mesh.cylinder({x, 1.36f, 0}, {x, 1.46f, 0}, 0.05f, bottle_cap, 6);
            mesh.panel({x, 0.75f, 0.201f}, {0.18f, 0.18f}, axis::forward, glowing(warning));
        }
        mesh.box({0, 0.8f, 0}, {0.9f, 0.06f, 0.46f}, tape);
    });
    return mesh.build();
}

Mesh boom_post_mesh() {
    MeshBuilder mesh;
    mesh.box({0, -boom_height / 2, 0}, {0.45f, boom_height, 0.45f}, post_grey);
    mesh.box({0, -boom_height + 0.05f, 0}, {0.7f, 0.1f, 0.7f}, post_grey.shaded(0.8f));
    mesh.box({-0.45f, 0, 0}, {0.55f, 0.3f, 0.35f}, post_grey.shaded(0.9f));  // the counterweight
    return mesh.build();
}

/// Along +x from the pivot, in red and white bands.
Mesh boom_arm_mesh(float reach) {
    MeshBuilder mesh;
    constexpr float band = 0.8f;
    int i = 0;
    // The last band is cut off at `reach`: for 2.4 the bands are 0.2 to 1.0 white, 1.0 to 1.8 red
    // and 1.8 to 2.4 white.
    for (float x = 0.2f; x < reach; x += band, ++i) {
        const float to = std::min(x + band, reach);
        mesh.box({(x + to) / 2, 0, 0}, {to - x, 0.16f, 0.12f}, i % 2 ? boom_red : boom_white);
    }
    mesh.box({reach - 0.05f, -0.15f, 0}, {0.1f, 0.3f, 0.1f}, boom_red);
    return mesh.build();
}

/// A fireball with its bang and a plume of smoke, switched off until the bomb goes.
Object& add_blast(Object& parent, Vec3 place) {
    Object& blast = parent.add_child("Bomb blast", place);
    auto& bang = blast.add<SoundSource>();
    bang.clip = sound(Cue::explosion);
    bang.positional = true;
    bang.full_distance = 60;
    // Bombexplosion merely switches the blast on, so the sound has to start by itself at that
    // moment.
    bang.play_on_enable = true;
    for (const Template& effect : {effects::explosion(), effects::smoke()})
        effects::add(blast, effect).set_active(true);
    blast.set_active(false);
    return blast;
}

Bombexplosion& add_bomb(Object& parent, std::string name, Vec3 place, Mesh mesh, Vec3 camera_place, Vec3 watched) {
    Object& bomb = parent.add_child(std::move(name), place);
    bomb.tag = "metal";
    bomb.add<Model>(std::move(mesh));
    auto& charge = bomb.add<Bombexplosion>();
    // Blast and camera are children of `parent`, not of the bomb, so they keep their places when
    // add_road_bomb turns the bomb afterwards.
    charge.Explosionobj = add_blast(parent, place);
    charge.Cameraobj = add_scene_camera(parent, "Blast camera", camera_place, watched);
    return charge;
}

}  // namespace

List<Van> add_convoy(Object& parent, const List<Vec3>& grounds, float heading) {
    List<Van> vans;
    auto& pick = parent.add_child("Convoy").add<Enemyvan>();
    for (int i = 0; i < grounds.count(); ++i) {
        const Van& van = vans.emplace_back(add_van(grounds[i], heading, van_paints[i % van_paints.count()]));
        // Both lists grow together, so one index means the same van in each.
        pick.Mainwheels.push_back(van.drive);
        pick.Flags.push_back(van.mark);
    }
    return vans;
}

Object& add_van_zone(Object& parent, std::string name, Vec3 centre, Vec3 size, float heading) {
    Object& zone = parent.add_child(std::move(name), centre);
    zone.set_local_angles({0, heading, 0});
    // Out of the way of every ray, so that shots and taps pass through.
    zone.layer = unhittable_layer;
    // A trigger reports what enters it without blocking it, so the wheels can roll in.
    zone.add<BoxCollider>(size).set_trigger(true);
    return zone;
}

List<Ref<Object>> add_span(Object& parent, Vec3 top_middle, float heading, float length, float width, int pieces) {
    List<Ref<Object>> made;
    const float each = length / static_cast<float>(pieces);
    const Quat turn = rotation_of({0, heading, 0});
    for (int i = 0; i < pieces; ++i) {
        // Middle of piece i, measured from the middle of the span. With a length of 12 in 4 pieces
        // each is 3 long, and the middles are at -4.5, -1.5, 1.5 and 4.5.
        const float along = (static_cast<float>(i) + 0.5f) * each - length / 2;
        // Bombexplosion::Blastnow finds the pieces by the name "Road"; under another name they
        // would stay up.
        Object& piece = parent.add_child("Road", top_middle + turn * Vec3{0, 0, along});
        piece.set_local_angles({0, heading, 0});
        piece.tag = "concrete";
        piece.add<Model>(road_piece_mesh(each, width));
        piece.add<BoxCollider>(Vec3{width, span_thickness, each}, Vec3{0, -span_thickness / 2, 0});
        // Ready for the blast, which turns it on.
        auto& body = piece.add<Body>();
        body.mass = road_piece_mass;
        body.set_enabled(false);
        made.push_back(piece);
    }
    return made;
}

Bombexplosion& add_road_bomb(Object& parent, Vec3 place, Vec3 facing, bool road_holds, Vec3 camera_place) {
    auto& charge = add_bomb(parent, "Explosionbomb", place, road_bomb_mesh(), camera_place, place);
    // The charge is modelled facing +z, which this turns towards `facing`.
    charge.object().look_at(place + facing);
    // Reaches from -0.15 to 0.35 in depth, taking in the board at the back and the detonator in
    // front.
    charge.object().add<BoxCollider>(Vec3{1.5f, 0.9f, 0.5f}, Vec3{0, 0, 0.1f});
    charge.Makevalue = road_holds;
    return charge;
}

Object& add_boom_gate(Object& parent, Vec3 foot, float road_heading, float reach) {
    Object& post = parent.add_child("Boom post", foot + Vec3{0, boom_height, 0});
    post.set_local_angles({0, road_heading, 0});
    post.tag = "metal";
    post.add<Model>(boom_post_mesh());
    post.add<BoxCollider>(Vec3{0.45f, boom_height, 0.45f}, Vec3{0, -boom_height / 2, 0});
    // The pivot turns about the road's direction; the arm lies in it at the angle that is level once it is down.
    Object& pivot = parent.add_child("Boom", post.position());
    pivot.set_local_angles({0, road_heading, raised_angle});
    Object& arm = pivot.add_child("Arm");
    // Cancels the pivot's angle once the boom is down. Raised, the arm stands at 120 - 30 = 90
    // degrees, upright; lowered, at 30 - 30 = 0, level.
    arm.set_local_angles({0, 0, -lowered_angle});
    arm.tag = "metal";
    arm.add<Model>(boom_arm_mesh(reach));
    arm.add<BoxCollider>(Vec3{reach, 0.3f, 0.3f}, Vec3{reach / 2, 0, 0});
    // The pivot is returned, not the post, because it is what the safe bomb has to turn.
    return pivot;
}

Bombexplosion& add_safe_bomb(Object& parent, Vec3 place, Object& gate, Vec3 camera_place) {
    // Half of 1.46, the height of the bottles with their caps. `place` is thus the foot, and a box
    // of twice this height covers them from floor to cap.
    constexpr float middle = 0.73f;
    auto& charge = add_bomb(parent, "Explosionbomb_Save", place + Vec3{0, middle, 0}, gas_bottles_mesh(middle),
                            camera_place, gate.position());
    charge.object().add<BoxCollider>(Vec3{0.9f, 2 * middle, 0.45f});
    charge.Stopingobj = gate;
    return charge;
}
