#include "content/enemies/helicopter.h"

#include "content/enemies/soldiers.h"
#include "content/kit/mesh_builder.h"
#include "content/sounds/sounds.h"
#include "enemies/helienemy.h"
#include "enemies/helimove.h"
#include "flow/instantiateplayers.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"

namespace {

constexpr Color olive = rgb(0x4f5b3e);
constexpr Color belly = rgb(0x3c4530);
constexpr Color dark = rgb(0x23272b);
constexpr Color glass = rgb(0x24384a);
constexpr Color cabin_inside = rgb(0x2c3128);
constexpr Color stripe = rgb(0xd9d2bd);
constexpr Color blade = rgb(0x1c1f22);

/// The cabin's floor, against the body's origin: the gunner's feet are here.
constexpr float floor_height = -0.9f;
/// Half a turn of the main rotor in this long blurs it into a disc; the tail rotor turns faster still.
constexpr float main_rotor_step = 0.07f;
constexpr float tail_rotor_step = 0.04f;

/// The body round its centre of lift; the nose along +z, the open door on the +x side.
Mesh body_mesh() {
    MeshBuilder mesh;
    // The cabin: a rounded box, open on the right behind the cockpit.
    const float top = 1.25f, bottom = floor_height - 0.15f;
    mesh.bevelled_box({-0.85f, (top + bottom) / 2, 0}, {0.3f, top - bottom, 4.2f}, 0.1f, olive);
    mesh.bevelled_box({0, top - 0.15f, 0}, {2.0f, 0.3f, 4.2f}, 0.1f, olive);
    mesh.bevelled_box({0, bottom + 0.1f, 0}, {2.0f, 0.2f, 4.2f}, 0.06f, belly);
    mesh.box({0, floor_height - 0.02f, 0}, {1.6f, 0.04f, 3.8f}, cabin_inside);
    mesh.box({0, (top + bottom) / 2, -1.95f}, {2.0f, top - bottom, 0.3f}, olive);
    mesh.box({0.85f, (top + bottom) / 2, -1.5f}, {0.3f, top - bottom, 1.2f}, olive);  // behind the door
    mesh.box({-0.7f, 0.2f, 0}, {0.2f, 1.2f, 3.6f}, cabin_inside);
    mesh.box({0.0f, 0.2f, -1.78f}, {1.6f, 1.2f, 0.1f}, cabin_inside);
    // The cockpit, in front of the door, with its glazing.
    mesh.loft({{{-1, bottom, 2.1f}, {1, bottom, 2.1f}, {1, top, 2.1f}, {-1, top, 2.1f}},
               {{-0.9f, bottom + 0.15f, 3.1f}, {0.9f, bottom + 0.15f, 3.1f}, {0.85f, 0.9f, 3.1f}, {-0.85f, 0.9f, 3.1f}},
               {{-0.5f, bottom + 0.5f, 3.9f}, {0.5f, bottom + 0.5f, 3.9f}, {0.4f, 0.1f, 3.9f}, {-0.4f, 0.1f, 3.9f}}},
              olive);
    mesh.face_towards({0, 0.6f, 1},
                      {{-0.84f, 0.95f, 3.05f}, {0.84f, 0.95f, 3.05f}, {0.42f, 0.15f, 3.92f}, {-0.42f, 0.15f, 3.92f}},
                      glass);
    mesh.mirrored([&] { mesh.panel({1.02f, 0.45f, 2.7f}, {0.8f, 0.6f}, {1, 0, 0}, glass); });
    mesh.box({0.95f, top - 0.05f, 0.45f}, {0.12f, 0.12f, 3.1f}, dark);  // the door's rail
    // The engine housing and the mast.
    mesh.bevelled_box({0, top + 0.3f, -0.2f}, {1.3f, 0.6f, 2.6f}, 0.15f, olive.shaded(0.9f));
    mesh.cylinder({0, top + 0.6f, 0}, {0, top + 1.05f, 0}, 0.14f, dark);
    // The tail boom, its fin and the tail plane.
    mesh.cone({0, 0.55f, -2.0f}, {0, 0.85f, -7.4f}, 0.55f, 0.2f, olive, 8);
    mesh.extrude_x({{-6.6f, 0.7f}, {-7.6f, 0.8f}, {-7.9f, 2.2f}, {-7.4f, 2.2f}}, -0.06f, 0.06f, olive);
    mesh.box({0, 0.85f, -6.9f}, {2.2f, 0.07f, 0.5f}, olive);
    mesh.panel({0.3f, 0.6f, -4.2f}, {0.1f, 1.6f}, {1, 0, 0}, stripe);
    mesh.mirrored([&] { mesh.panel({0.57f, 0.55f, -3.2f}, {1.2f, 0.12f}, {1, 0, 0}, stripe); });
    // Skids on struts.
    mesh.mirrored([&] {
        mesh.cylinder({0.95f, floor_height - 0.75f, -1.8f}, {0.95f, floor_height - 0.75f, 2.0f}, 0.06f, dark, 6);
        mesh.cylinder({0.95f, floor_height - 0.75f, 2.0f}, {0.95f, floor_height - 0.55f, 2.4f}, 0.06f, dark, 6);
        for (float z : {-1.1f, 1.3f})
            mesh.beam({0.7f, bottom, z}, {0.95f, floor_height - 0.72f, z}, {0.07f, 0.07f}, dark);
    });
    return mesh.build();
}

Mesh rotor_mesh(float length, float width, int blades) {
    MeshBuilder mesh;
    mesh.cylinder({0, -0.08f, 0}, {0, 0.08f, 0}, 0.18f, dark);
    for (int i = 0; i < blades; ++i)
        mesh.placed({}, {0, 360.f / static_cast<float>(blades) * static_cast<float>(i), 0}, [&] {
            mesh.box({0, 0, length / 2}, {width, 0.04f, length}, blade);
        });
    return mesh.build();
}

Object& add_rotor(Object& body, std::string name, Vec3 place, Vec3 angles, Mesh mesh, const char* axis, float step) {
    Object& rotor = body.add_child(std::move(name), place);
    rotor.set_local_angles(angles);
    rotor.add<Model>(std::move(mesh));
    auto& spin = rotor.add<Heliwing>();
    spin.Axisname = axis;
    spin.Timetofinish = step;
    return rotor;
}

}  // namespace

Object& add_helicopter(Object& parent, const HelicopterRoute& route) {
    Object& body = parent.add_child("Helicopter", route.hover.at(0));
    body.set_local_angles({0, route.heading, 0});
    body.set_active(false);
    body.tag = "metal";
    body.add<Model>(body_mesh());
    // The hull and the cockpit stop shots; the open door does not.
    body.add<BoxCollider>(Vec3{0.3f, 2.2f, 4.2f}, Vec3{-0.85f, 0.2f, 0});
    body.add<BoxCollider>(Vec3{2, 2.2f, 1.9f}, Vec3{0, 0.2f, 3});
    body.add<BoxCollider>(Vec3{2, 0.4f, 4.2f}, Vec3{0, 1.1f, 0});
    auto& engine = body.add<SoundSource>();
    engine.clip = sound(Cue::rotor_loop);
    engine.loop = true;
    engine.positional = true;
    engine.full_distance = 40;

    auto& flight = body.add<Helimove>();
    flight.Helixtop =
        add_rotor(body, "Main rotor", {0, 2.35f, 0}, {}, rotor_mesh(5.6f, 0.32f, 4), "Y", main_rotor_step);
    flight.Helixback = add_rotor(body, "Tail rotor", {0.14f, 1.7f, -7.6f}, {0, 0, 90}, rotor_mesh(0.9f, 0.14f, 2), "Y",
                                 tail_rotor_step);
    for (Vec3 point : route.hover) flight.Movepoints.push_back(parent.add_child("Hoverpoint", point));
    flight.Finalpoint = parent.add_child("Helicopter exit", route.exit);

    // The gunner stands in the door, and is created when the helicopter arrives.
    Object& seat = body.add_child("Seat", {0.35f, floor_height + 1, 0.3f});
    // Not on the body: the spawner's seat keeping would outlast the helicopter's removal.
    Object& gunner = parent.add_child("SpawnerH", seat.position());
    gunner.set_active(false);
    auto& orders = gunner.add<Instantiateplayers>();
    orders.Templatetobeinstantiate = soldier_template(Outfit::heavy);
    orders.Isonhelicopter = true;
    auto& passenger = gunner.add<Helienemy>();
    passenger.Enemypos = seat;
    passenger.Helicopterobject = body;
    flight.Helienemyobj = gunner;
    return body;
}
