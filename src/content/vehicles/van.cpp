#include "content/vehicles/van.h"

#include "content/kit/mesh_builder.h"
#include "enemies/vehicle.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"
#include "platform/scene/scenes.h"
#include "presentation/motion_effects.h"

namespace {

constexpr Color glass = rgb(0x2a3f52);
constexpr Color trim = rgb(0x2b2e31);
constexpr Color rubber = rgb(0x222427);
constexpr Color steel = rgb(0x9aa3aa);
constexpr Color lamp = rgb(0xfff1c8);
constexpr Color tail_lamp = rgb(0xb8281e);
constexpr Color mark_red = rgb(0xe8402a);

/// How the van is built and how it handles. The drive's torque is far more than the tyres can pass on, so the rear
/// wheels spin up at once and the grip of the tyres speeds the van up, at about 3 m/s², to its top speed of
/// `top_spin` × `wheel_radius`. Braking spins them the other way, and the same grip stops it.
struct Handling {
    float body_mass = 300;
    float axle_mass = 30;
    float tyre_grip = 0.9f;
    float top_spin = 12;  ///< radians a second
    /// Rolling resistance, which also lets a braked wheel come to rest instead of spinning backwards for long.
    float axle_drag = 1.5f;
    float wheel_radius = 0.42f;
    float track = 1.72f;      ///< from wheel to wheel across
    float rear_axle = -1.6f;  ///< along the van from its middle
    float front_axle = 1.65f;
};
constexpr Handling handling;

constexpr float length = 5.2f, width = 2.0f;
constexpr float sill = 0.5f, roof = 2.45f;
constexpr float mark_height = roof + 1.3f;

/// The van from its side, nose towards +z: a high box with a short bonnet and a raked windscreen.
const MeshBuilder::Outline side_view{{-length / 2, sill}, {length / 2 - 0.1f, sill},
                                     {length / 2, 0.8f},  {length / 2 - 0.05f, 1.25f},
                                     {1.95f, 1.45f},      {1.15f, 2.35f},
                                     {0.9f, roof},        {-length / 2, roof}};

Mesh body_mesh(Color paint) {
    MeshBuilder mesh;
    const float half = width / 2;
    mesh.extrude_x(side_view, -half, half, paint, 0.07f);
    // A stripe along the flanks, and a dark sill below it.
    mesh.mirrored([&] {
        mesh.panel({half + 0.005f, 1.1f, -0.35f}, {4.3f, 0.16f}, axis::right, paint.shaded(0.62f));
        mesh.panel({half + 0.005f, sill + 0.1f, 0}, {length - 0.3f, 0.2f}, axis::right, trim);
        // The cab's side window and the line of the sliding door.
        mesh.face_towards(axis::right,
                          {{half + 0.006f, 1.55f, 1.9f},
                           {half + 0.006f, 1.55f, 0.55f},
                           {half + 0.006f, 2.2f, 0.55f},
                           {half + 0.006f, 2.2f, 1.2f}},
                          glass);
        mesh.panel({half + 0.006f, 1.45f, 0.4f}, {0.04f, 1.75f}, axis::right, trim);
        mesh.panel({half + 0.006f, 1.45f, -1.1f}, {0.04f, 1.75f}, axis::right, trim);
        // Wheel arches.
        for (float z : {handling.rear_axle, handling.front_axle})
            mesh.panel({half + 0.007f, 0.72f, z}, {1.05f, 0.46f}, axis::right, trim);
        // Lamps, and a mirror on its arm.
        mesh.panel({0.68f, 1.05f, length / 2 - 0.02f}, {0.36f, 0.2f}, axis::forward, glowing(lamp));
        mesh.panel({0.78f, 1.6f, -length / 2 - 0.005f}, {0.16f, 0.45f}, -axis::forward, tail_lamp);
        mesh.box({half + 0.12f, 1.75f, 1.75f}, {0.08f, 0.28f, 0.16f}, trim);
    });
    mesh.face_towards({0, 0.73f, 0.68f},
                      {{-0.88f, 1.52f, 1.89f}, {0.88f, 1.52f, 1.89f}, {0.8f, 2.28f, 1.2f}, {-0.8f, 2.28f, 1.2f}},
                      glass);
    mesh.panel({0, 0.92f, length / 2 + 0.005f}, {0.9f, 0.22f}, axis::forward, trim);  // the grille
    // Bumpers, the two rear doors' windows and the roof rack, which give the van its outline.
    mesh.box({0, sill + 0.12f, length / 2 - 0.02f}, {width + 0.06f, 0.24f, 0.2f}, trim);
    mesh.box({0, sill + 0.12f, -length / 2 + 0.02f}, {width + 0.06f, 0.24f, 0.2f}, trim);
    mesh.mirrored([&] { mesh.panel({0.45f, 2.0f, -length / 2 - 0.005f}, {0.7f, 0.5f}, -axis::forward, glass); });
    mesh.panel({0, 1.45f, -length / 2 - 0.006f}, {0.04f, 1.85f}, -axis::forward, trim);
    mesh.mirrored([&] {
        mesh.beam({0.8f, roof + 0.1f, -2.3f}, {0.8f, roof + 0.1f, 0.7f}, {0.06f, 0.06f}, steel);
        for (float z : {-2.2f, -0.8f, 0.6f}) mesh.beam({0.8f, roof, z}, {0.8f, roof + 0.1f, z}, {0.05f, 0.05f}, steel);
    });
    for (float z : {-2.0f, -1.2f, -0.4f, 0.4f})
        mesh.beam({-0.8f, roof + 0.12f, z}, {0.8f, roof + 0.12f, z}, {0.05f, 0.05f}, steel);
    return mesh.build();
}

/// Both wheels of an axle, round its middle. The hubs' bolts show them turning.
Mesh axle_mesh() {
    MeshBuilder mesh;
    const float r = handling.wheel_radius;
    mesh.mirrored([&] {
        const float x = handling.track / 2;
        mesh.cylinder({x - 0.14f, 0, 0}, {x + 0.14f, 0, 0}, r, rubber, 12);
        mesh.cylinder({x + 0.14f, 0, 0}, {x + 0.16f, 0, 0}, r * 0.55f, steel, 10);
        for (int bolt = 0; bolt < 5; ++bolt)
            mesh.placed({x + 0.17f, 0, 0}, {72.f * static_cast<float>(bolt), 0, 0}, [&] {
                mesh.box({0, r * 0.3f, 0}, {0.03f, 0.06f, 0.06f}, trim);
            });
    });
    mesh.cylinder({-handling.track / 2, 0, 0}, {handling.track / 2, 0, 0}, 0.06f, trim, 6);
    return mesh.build();
}

/// A red chevron that turns over the marked van and points down at it.
Mesh mark_mesh() {
    MeshBuilder mesh;
    mesh.extrude_z({{-0.9f, 0.8f}, {0, -0.25f}, {0.9f, 0.8f}, {0.9f, 1.35f}, {0, 0.3f}, {-0.9f, 1.35f}}, -0.12f, 0.12f,
                   glowing(mark_red));
    return mesh.build();
}

Object& add_axle(Object& root, Body& body, float along, std::string name) {
    Object& axle = root.add_child(std::move(name), {0, handling.wheel_radius, along});
    axle.tag = "metal";
    axle.add<Model>(axle_mesh());
    for (float side : {-1.f, 1.f})
        axle.add<SphereCollider>(handling.wheel_radius, Vec3{side * handling.track / 2, 0, 0});
    auto& wheels = axle.add<Body>();
    wheels.mass = handling.axle_mass;
    wheels.friction = handling.tyre_grip;
    wheels.angular_drag = handling.axle_drag;
    wheels.max_spin = handling.top_spin;
    // Free to turn about the axle, held in every other way.
    auto& hub = axle.add<Joint>();
    hub.other = body;
    hub.lower_limits = {1, 0, 0};
    hub.upper_limits = {-1, 0, 0};
    return axle;
}

}  // namespace

Van add_van(Vec3 ground, float heading, Color paint) {
    Object& root = scenes::create("Van", ground);
    root.set_local_angles({0, heading, 0});
    Object& base = root.add_child("Base");
    base.tag = "metal";
    base.add<Model>(body_mesh(paint));
    base.add<BoxCollider>(Vec3{width, roof - sill - 0.2f, length}, Vec3{0, (roof + sill + 0.2f) / 2, 0});
    auto& body = base.add<Body>();
    body.mass = handling.body_mass;
    body.friction = 0.4f;

    Object& drive = add_axle(root, body, handling.rear_axle, "Rear wheels");
    drive.add<Vehicle>();
    add_axle(root, body, handling.front_axle, "Front wheels");

    Object& mark = base.add_child("Mark", {0, mark_height, 0});
    mark.add<Model>(mark_mesh());
    mark.add<rotateobject>().Yrot = 3;
    mark.set_active(false);
    return {root, base, drive, mark};
}
