// The helicopter that carries the player over the compound, and the path in the air along which it flies him.

#include "content/missions/jungle/door_course.h"

#include <cmath>

#include "content/kit/mesh_builder.h"
#include "content/sounds/sounds.h"
#include "enemies/helimove.h"
#include "platform/audio/sound_source.h"
#include "platform/render/model.h"
#include "platform/scene/game_time.h"
#include "player/player.h"

namespace jungle {

namespace {

constexpr Color olive = rgb(0x56663c);
constexpr Color olive_dark = rgb(0x3e4a2d);
constexpr Color cabin_inside = rgb(0x59604a);
constexpr Color armour = rgb(0x454b42);
constexpr Color glass = rgb(0x27404c);
constexpr Color black = rgb(0x1d2022);
constexpr Color stripe = rgb(0xe0c65a);

/// How far ahead of the player's feet the armoured sill of the door stands, as every cover does. Fire comes from
/// below, so with the floor's armour under it a low sill hides him when he ducks, and not when he stands.
constexpr float door_ahead = 1.1f, sill_height = 0.6f, belly_depth = 1.2f;
const Vec3 door_guard_size{2.7f, sill_height + belly_depth, 0.3f};
/// The cabin round the player's feet, which are at the origin: x from the tail to the nose, z from door to door.
constexpr float cabin_aft = -3.4f, cabin_fore = 3.4f, cabin_back = -3.4f, cabin_front = 1.3f, roof = 2.7f;
/// Wide enough that the path in the air leads round the door guards that stand on it.
constexpr float path_width = 6.5f;
/// The tilt, in degrees per unit of speed, with which the helicopter leans into its flight; and how fast it follows.
constexpr float lean_per_speed = 0.9f, most_lean = 9, lean_rate = 3;
constexpr float main_rotor_step = 0.07f, tail_rotor_step = 0.04f;

Mesh hull_mesh() {
    MeshBuilder mesh;
    const float width = cabin_fore - cabin_aft, depth = cabin_front - cabin_back,
                middle = (cabin_front + cabin_back) / 2;
    // The floor, with a sill at each door, and the belly under it.
    mesh.box({0, -0.08f, middle}, {width, 0.16f, depth}, cabin_inside);
    mesh.bevelled_box({0, -0.45f, middle}, {width + 0.1f, 0.6f, depth - 0.2f}, 0.12f, olive_dark);
    for (float z : {cabin_back + 0.06f, cabin_front - 0.06f}) mesh.box({0, 0.02f, z}, {width, 0.08f, 0.12f}, black);
    // The roof, and the door frames on both sides: the doors are slid open.
    mesh.bevelled_box({0, roof + 0.12f, middle}, {width + 0.1f, 0.24f, depth + 0.1f}, 0.08f, olive);
    for (float x : {cabin_aft, cabin_fore})
        for (float z : {cabin_back, cabin_front}) mesh.box({x, roof / 2, z}, {0.22f, roof, 0.22f}, olive);
    // The bulkheads at the ends of the cabin, seen from inside: a bench against the aft one.
    mesh.box({cabin_aft - 0.1f, roof / 2, middle}, {0.2f, roof, depth}, olive);
    mesh.box({cabin_aft + 0.1f, roof / 2, middle}, {0.02f, roof - 0.2f, depth - 0.4f}, cabin_inside);
    mesh.box({cabin_aft + 0.35f, 0.45f, middle - 0.3f}, {0.5f, 0.08f, depth - 1.6f}, armour);
    mesh.box({cabin_fore + 0.1f, roof / 2, middle}, {0.2f, roof, depth}, olive);
    mesh.box({cabin_fore - 0.1f, roof / 2, middle}, {0.02f, roof - 0.2f, depth - 0.4f}, cabin_inside);
    // The armoured sill of the front door, the player's cover, with a handrail over it.
    mesh.box({0, sill_height / 2, door_ahead}, {door_guard_size.x, sill_height, door_guard_size.z}, armour);
    mesh.box({0, sill_height + 0.04f, door_ahead}, {door_guard_size.x, 0.08f, 0.36f}, black);
    mesh.panel({0, sill_height / 2, door_ahead + 0.16f}, {1.6f, 0.12f}, axis::forward, stripe);
    mesh.box({0, roof - 0.1f, cabin_front - 0.25f}, {width - 0.4f, 0.06f, 0.06f}, black);
    // The slid doors, parked along the tail.
    for (float z : {cabin_back - 0.18f, cabin_front + 0.18f})
        mesh.box({cabin_aft - 1.2f, roof / 2, z}, {2.2f, roof - 0.1f, 0.08f}, olive.shaded(0.9f));
    // The cockpit ahead of the nose bulkhead, with its glazing.
    const float bottom = -0.75f;
    mesh.loft({{{cabin_fore, bottom, cabin_back + 0.2f},
                {cabin_fore, bottom, cabin_front - 0.2f},
                {cabin_fore, roof, cabin_front - 0.2f},
                {cabin_fore, roof, cabin_back + 0.2f}},
               {{cabin_fore + 1.3f, bottom + 0.1f, cabin_back + 0.35f},
                {cabin_fore + 1.3f, bottom + 0.1f, cabin_front - 0.35f},
                {cabin_fore + 1.3f, roof - 0.5f, cabin_front - 0.35f},
                {cabin_fore + 1.3f, roof - 0.5f, cabin_back + 0.35f}},
               {{cabin_fore + 2.4f, bottom + 0.6f, middle - 0.5f},
                {cabin_fore + 2.4f, bottom + 0.6f, middle + 0.5f},
                {cabin_fore + 2.4f, 0.4f, middle + 0.4f},
                {cabin_fore + 2.4f, 0.4f, middle - 0.4f}}},
              olive);
    mesh.face_towards({0.6f, 1, 0},
                      {{cabin_fore + 1.28f, roof - 0.45f, cabin_back + 0.4f},
                       {cabin_fore + 1.28f, roof - 0.45f, cabin_front - 0.4f},
                       {cabin_fore + 2.38f, 0.45f, middle + 0.38f},
                       {cabin_fore + 2.38f, 0.45f, middle - 0.38f}},
                      glass);
    for (float side : {-1.f, 1.f})
        mesh.panel({cabin_fore + 0.7f, 1.2f, middle + side * (depth / 2 - 0.18f)}, {0.9f, 0.8f}, {0, 0, side}, glass);
    // The engine over the cabin, the mast, and the tail boom with its fin.
    mesh.bevelled_box({0, roof + 0.5f, middle}, {2.8f, 0.6f, 1.4f}, 0.15f, olive.shaded(0.92f));
    mesh.cylinder({0, roof + 0.8f, middle}, {0, roof + 1.25f, middle}, 0.14f, black);
    mesh.cone({cabin_aft - 0.2f, 1.2f, middle}, {cabin_aft - 6.6f, 1.5f, middle}, 0.6f, 0.2f, olive, 8);
    mesh.extrude_z(
        {{cabin_aft - 5.8f, 1.4f}, {cabin_aft - 6.8f, 1.5f}, {cabin_aft - 7.1f, 3.0f}, {cabin_aft - 6.6f, 3.0f}},
        middle - 0.06f, middle + 0.06f, olive);
    mesh.box({cabin_aft - 6.1f, 1.5f, middle}, {0.5f, 0.07f, 2.2f}, olive);
    // Skids on struts.
    for (float z : {cabin_back + 0.1f, cabin_front - 0.1f}) {
        mesh.cylinder({cabin_aft - 0.4f, -1.45f, z}, {cabin_fore + 0.6f, -1.45f, z}, 0.06f, black, 6);
        mesh.cylinder({cabin_fore + 0.6f, -1.45f, z}, {cabin_fore + 1.0f, -1.25f, z}, 0.06f, black, 6);
        for (float x : {cabin_aft + 0.5f, cabin_fore - 0.5f})
            mesh.beam({x, -0.7f, z * 0.8f + middle * 0.2f}, {x, -1.42f, z}, {0.07f, 0.07f}, black);
    }
    return mesh.build();
}

Mesh rotor_mesh(float length, float width, int blades) {
    MeshBuilder mesh;
    mesh.cylinder({0, -0.08f, 0}, {0, 0.08f, 0}, 0.18f, black);
    for (int i = 0; i < blades; ++i)
        mesh.placed({}, {0, 360.f / static_cast<float>(blades) * static_cast<float>(i), 0}, [&] {
            mesh.box({0, 0, length / 2}, {width, 0.04f, length}, black);
        });
    return mesh.build();
}

void add_rotor(Object& hull, Vec3 place, Vec3 angles, Mesh mesh, float step) {
    Object& rotor = hull.add_child("Rotor", place);
    rotor.set_local_angles(angles);
    rotor.add<Model>(std::move(mesh));
    auto& spin = rotor.add<Heliwing>();
    spin.Axisname = std::string(1, 'Y');
    spin.Timetofinish = step;
}

/// Keeps the helicopter's floor under the player at its height, and leans the hull into its flight.
class CarriesPlayer : public Behaviour {
public:
    float height = 0;

private:
    void on_late_frame() override {
        if (!Player::Mee) return;
        const Vec3 feet = Player::Mee->object().position();
        const Vec3 place{feet.x, height, feet.z};
        const float delta = game_time::delta();
        if (delta > 0) {
            const Vec3 speed = (place - object().position()) / delta;
            const auto lean = [](float along) { return glm::clamp(along * lean_per_speed, -most_lean, most_lean); };
            lean_ = glm::mix(lean_, Vec2{lean(speed.z), -lean(speed.x)}, std::min(1.f, lean_rate * delta));
            object().child("Hull")->set_local_angles({lean_.x, 0, lean_.y});
        }
        object().set_position(place);
    }

    Vec2 lean_{};
};

void add_helicopter(Mission& m, Vec3 start) {
    Object& craft = m.layout().add_child("Gunship", start);
    craft.add<CarriesPlayer>().height = start.y;
    Object& hull = craft.add_child("Hull");
    hull.add<Model>(hull_mesh());
    const float middle = (cabin_front + cabin_back) / 2;
    add_rotor(hull, {0, roof + 1.3f, middle}, {}, rotor_mesh(6.4f, 0.34f, 4), main_rotor_step);
    add_rotor(hull, {cabin_aft - 6.7f, 2.3f, middle + 0.14f}, {90, 0, 0}, rotor_mesh(1, 0.14f, 2), tail_rotor_step);
    auto& engine = craft.add<SoundSource>();
    engine.clip = sound(Cue::rotor_loop);
    engine.loop = true;
    engine.volume = 0.45f;
    engine.play();
}

/// An unseen slab in the air that the player walks on, from one hover point to the next.
Prop path_in_the_air(float length) {
    return [=](Scenery& scenery) { scenery.open_floor({0, -0.1f, 0}, {path_width, 0.2f, length + path_width}); };
}

/// What the door's armoured sill stops while the helicopter hovers here; the hull shows it. The player fires over it
/// even at soldiers right below.
void door_guard(Scenery& scenery) { scenery.armour({0, (sill_height - belly_depth) / 2, 0}, door_guard_size); }

}  // namespace

List<Ref<Object>> fly_door_course(Mission& m, std::initializer_list<Hover> hovers) {
    List<Ref<Object>> points;
    const Hover* last = nullptr;
    for (const Hover& hover : hovers) {
        const Spot spot{hover.x, hover.z, 0, hover_height};
        if (last) {
            const Vec2 way{hover.x - last->x, hover.z - last->z};
            const Vec2 middle = Vec2{last->x, last->z} + way / 2.f;
            const float heading = glm::degrees(std::atan2(way.x, way.y));
            m.put(path_in_the_air(glm::length(way)), Spot{middle.x, middle.y, heading, hover_height});
            points.push_back(m.stop(spot, hover.side, door_guard));
        } else {
            m.start(spot, door_guard);
            add_helicopter(m, m.world(spot));
            m.put(path_in_the_air(0), spot);
        }
        last = &hover;
    }
    return points;
}

}  // namespace jungle
