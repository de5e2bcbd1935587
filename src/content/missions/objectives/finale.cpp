/*
 * Builds the closing scene of a mission: a lit room with its own camera, and four sets of actors
 * and devices that share the room's origin. Finishinganim receives the view, the sets and the
 * number of the one to show. Finishcam receives the focus, the end of the glide and the moving
 * device parts, which the laptop and server stages hand over while they are being built. The
 * animator's states are listed in the same order as the sets, and the two orders have to stay in
 * step.
 */
#include "content/missions/objectives/finale.h"

#include "content/kit/mesh_builder.h"
#include "content/missions/objectives/devices.h"
#include "content/people/figure.h"
#include "content/people/machines.h"
#include "content/people/stances.h"
#include "platform/anim/animator.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/model.h"
#include "presentation/finishinganim.h"

namespace {

constexpr Color floor_paint = rgb(0x5d6166);
constexpr Color wall_paint = rgb(0x39424c);
constexpr Color trim = rgb(0xeab535);
constexpr Color crate = rgb(0x556b4a);
constexpr Color lamp_warm = rgb(0xffd9a8);
constexpr Color lamp_cool = rgb(0x9cc8ff);

/// Where the camera stands and where it ends its glide, against the room. Every set puts its action at the origin.
const Vec3 camera_place{2.7f, 1.75f, 0.9f};
// The glide is 1.3 long and brings the camera from about 2.9 to 1.6 away from the focus.
const Vec3 glide_end{1.5f, 1.45f, 0.5f};
const Vec3 focus{0, 1.0f, 0.05f};
/// Over every view of the mission, under the HUD.
constexpr float camera_depth = 7;

// The poses of the player in the sets, one for each "Animcount".

Clip at_ease() { return breathing(stance::at_ease()); }

Clip over_the_fallen() { return breathing(stance::at_ease().looking({28, 6, 0}).twisted({6, 0, 0})); }

// The hands take turns: one goes down to 0.6 and forward to 0.5 while the other is raised 0.03 and
// drawn back. The last key is at 0.5 of a 0.9 loop, which leaves a pause between bursts of typing.
Clip at_the_laptop() {
    const Pose base = stance::kneeling().twisted({12, 0, 0}).looking({30, 0, 0});
    const Pose left = base.with_left({{-0.09f, 0.6f, 0.5f}}).with_right({{0.12f, 0.63f, 0.45f}});
    const Pose right = base.with_left({{-0.1f, 0.63f, 0.45f}}).with_right({{0.1f, 0.6f, 0.5f}});
    return play_looped({{0, left}, {0.18f, right}, {0.36f, left}, {0.5f, base.with_left({{-0.1f, 0.62f, 0.47f}})}},
                       0.9f);
}

// Standing, as the tray is at height 1. Both hands press together here, 0.02 down and a little
// forward, and the last key also turns the head aside for a glance.
Clip at_the_server() {
    const Pose base = stance::at_ease().twisted({14, 0, 0}).looking({34, 0, 0});
    const Pose reach = base.with_left({{-0.14f, 1.1f, 0.45f}}).with_right({{0.15f, 1.12f, 0.42f}});
    const Pose press = base.with_left({{-0.12f, 1.08f, 0.5f}}).with_right({{0.13f, 1.09f, 0.48f}});
    return play_looped({{0, reach}, {0.25f, press}, {0.5f, reach}, {0.9f, press.looking({30, 8, 0})}}, 1.4f);
}

Machine finale_machine() {
    // Built on the first call and then shared by all the actors; it is const, so none can change
    // it for the others.
    static const auto machine = [] {
        StateMachine built;
        const std::pair<const char*, Clip> states[] = {
            {"At ease", at_ease()},
            {"Over the fallen", over_the_fallen()},
            {"At the laptop", at_the_laptop()},
            {"At the server", at_the_server()},
        };
        // A state's place in the array is the Animcount that leads to it: 2 goes to "At the
        // laptop". A state added to the array also needs this bound raised.
        for (int i = 0; i < 4; ++i) {
            built.states.push_back({states[i].first, states[i].second});
            built.transitions.push_back(
                {.from = "", .to = states[i].first, .when = {{"Animcount", static_cast<float>(i)}}, .fade = 0.2f});
        }
        return std::make_shared<const StateMachine>(std::move(built));
    }();
    return machine;
}

void add_model(Object& parent, std::string name, Vec3 place, const std::function<void(MeshBuilder&)>& draw) {
    MeshBuilder mesh;
    draw(mesh);
    parent.add_child(std::move(name), place).add<Model>(mesh.build());
}

/// The set's "Player": the figure on its own machine, standing at `place` and facing `heading`.
void add_actor(Object& set, Vec3 place, float heading) {
    // The actor's origin is raised by one unit and the "Stance" child lowered by the same, so the
    // figure itself stands at `place`.
    Object& actor = set.add_child("Player", place + axis::up);
    actor.set_local_angles({0, heading, 0});
    add_figure(actor.add_child("Stance", -axis::up), Outfit::player);
    actor.add<Animator>(finale_machine());
}

Object& add_room(Object& root) {
    Object& room = root.add_child("Room");
    MeshBuilder mesh;
    constexpr float half = 4, height = 3.4f;
    mesh.box({0, -0.05f, 0}, {half * 2, 0.1f, half * 2}, floor_paint);
    mesh.box({0, height + 0.05f, 0}, {half * 2, 0.1f, half * 2}, wall_paint.shaded(0.7f));
    // Each pass uses the sign twice, for a wall at x = ±4 and one at z = ±4. The trim sits against
    // the x wall's inner face at 3.95.
    for (float side : {-1.f, 1.f}) {
        mesh.box({side * half, height / 2, 0}, {0.1f, height, half * 2}, wall_paint);
        mesh.box({0, height / 2, side * half}, {half * 2, height, 0.1f}, wall_paint.shaded(0.9f));
        mesh.box({side * (half - 0.06f), 0.1f, 0}, {0.02f, 0.2f, half * 2}, trim);
    }
    // A row of racks along the back wall, and crates by the side, so that the room reads as a plant room.
    for (float x : {-2.4f, -1.6f, -0.8f, 0.8f, 1.6f})
        mesh.placed({x, 0, -half + 0.6f}, {}, [&] { devices::server_rack(mesh, false); });
    mesh.bevelled_box({-3, 0.45f, 2.4f}, {1.2f, 0.9f, 1.2f}, 0.04f, crate);
    mesh.bevelled_box({-3.1f, 1.2f, 2.5f}, {0.8f, 0.6f, 0.8f}, 0.04f, crate.shaded(0.85f));
    mesh.box({0, height - 0.15f, 0}, {2.4f, 0.08f, 0.3f}, glowing(rgb(0xfff4de)));
    // Everything above went into one builder, so the whole room is a single model.
    room.add<Model>(mesh.build());

    for (auto [place, color] : {std::pair{Vec3{0.5f, 3, 1}, lamp_warm}, std::pair{Vec3{-2, 2.5f, -2.5f}, lamp_cool}}) {
        auto& lamp = room.add_child("Lamp", place).add<Light>();
        lamp.color = color;
        lamp.range = 7;
        lamp.intensity = 1.4f;
    }
    return room;
}

Object& add_stage_over_the_fallen(Object& root) {
    Object& set = root.add_child("Over the fallen");
    // He stands behind the origin and the fallen man lies in front of it, which puts the camera's
    // focus between the two.
    add_actor(set, {0, 0, -0.6f}, 10);
    set.add_child("Fallen", {0.1f, 0, 0.5f}).add<Model>(statue(Outfit::boss, breathing(stance::on_back())));
    return set;
}

Object& add_stage_at_the_laptop(Object& root, Finishcam& camera) {
    Object& set = root.add_child("At the laptop");
    // Turned away from the camera, which looks over his shoulder at the screen.
    set.set_local_angles({0, -140, 0});
    add_actor(set, {0, 0, -0.45f}, 0);
    add_model(set, "Case", {0, 0, 0.15f}, [](MeshBuilder& mesh) {
        mesh.bevelled_box({0, 0.27f, 0}, {0.6f, 0.54f, 0.45f}, 0.02f, crate);
    });
    // 0.54 is the height of the case's top; change both together.
    Object& laptop = set.add_child("Laptop", {0, 0.54f, 0.12f});
    add_model(laptop, "Base", {}, devices::laptop_base);
    // Placed on the hinge of laptop_base, so turning this object alone swings the lid. It starts
    // closed.
    Object& lid = laptop.add_child("Lid", {0, 0.015f, 0.13f});
    lid.add<Model>([] {
        MeshBuilder mesh;
        devices::laptop_lid(mesh);
        return mesh.build();
    }());
    // The quarter turn lays the bar flat against the screen. It then fills y from -0.006 to
    // -0.002, just clear of the screen at -0.001, and runs from x = -0.14 to 0.14 within the
    // screen's 0.32. As a child of the lid it moves with it.
    Object& bar = lid.add_child("Bar", {-0.14f, -0.004f, -0.06f});
    bar.set_local_angles({90, 0, 0});
    bar.add<Model>([] {
        MeshBuilder mesh;
        devices::progress_bar(mesh, 0.28f);
        return mesh.build();
    }());
    // Starts at a hundredth of its length, all but empty.
    bar.set_local_scale({0.01f, 1, 1});
    camera.Lapobj = lid;
    return set;
}

Object& add_stage_at_the_server(Object& root, Finishcam& camera) {
    Object& set = root.add_child("At the server");
    add_actor(set, {0, 0, 0.62f}, 180);
    Object& rack = set.add_child("Rack", {0, 0, -0.95f});
    add_model(rack, "Cabinet", {}, [](MeshBuilder& mesh) { devices::server_rack(mesh, true); });
    // The tray starts shut: its front edge, 0.25 ahead of its origin, lies level with the rack's
    // front at 0.5. The height matches the slot that the cabinet leaves open.
    Object& tray = rack.add_child("Tray", {0, 1.0f, 0.25f});
    add_model(tray, "Shelf", {}, devices::server_tray);
    Object& lid = tray.add_child("Lid", {0, 0.03f, -0.2f});
    lid.add<Model>([] {
        MeshBuilder mesh;
        devices::tray_lid(mesh);
        return mesh.build();
    }());
    Object& bar = lid.add_child("Bar", {-0.2f, -0.004f, 0.24f});
    bar.set_local_angles({90, 0, 0});
    bar.add<Model>([] {
        MeshBuilder mesh;
        devices::progress_bar(mesh, 0.4f);
        return mesh.build();
    }());
    bar.set_local_scale({0.01f, 1, 1});
    // Both are handed over because they move separately: the tray carries its lid along, and the
    // lid turns on its own hinge.
    camera.Serverlap = tray;
    camera.Serverlaptop = lid;
    return set;
}

}  // namespace

// `set` is an index into Sets, 0 to 3. All four sets are built whichever is asked for.
Finishinganim& add_finale(Object& parent, Vec3 where, int set) {
    Object& root = parent.add_child("Finale", where);
    auto& finale = root.add<Finishinganim>();
    finale.Settoshow = set;

    // Holds the room and the camera but not the sets, which hang directly from the root, so view
    // and sets can be switched separately.
    Object& show = root.add_child("Finale view");
    add_room(show);
    Object& eye = show.add_child("Finale camera", camera_place);
    auto& camera = eye.add<Camera>();
    camera.field_of_view = 42;
    camera.depth = camera_depth;
    camera.near_clip = 0.1f;
    auto& moves = eye.add<Finishcam>();
    moves.Objecttolook = show.add_child("Focus", focus);
    // Off until the glide calls for it, so that the camera keeps its place for the devices.
    moves.Camtoreach = show.add_child("Glide end", glide_end);
    moves.Camtoreach->set_active(false);
    // Needs the focus to exist already and the eye to be in its place, since the direction is
    // worked out from both.
    eye.look_at(moves.Objecttolook->position());
    finale.Objecttoshow = show;

    // Set 0 only stands at ease, and the camera keeps still for it.
    Object& plain = root.add_child("At ease");
    add_actor(plain, {0, 0, -0.3f}, 0);
    // The order is the numbering that `set` uses. A braced list is evaluated from left to right,
    // so the laptop stage is built before the server stage.
    finale.Sets = {plain, add_stage_over_the_fallen(root), add_stage_at_the_laptop(root, moves),
                   add_stage_at_the_server(root, moves)};
    // Both devices have a bar; the camera fills the one of the set that it shows.
    if (finale.Sets.has_index(set)) moves.Bar = finale.Sets[set]->descendant("Bar");
    return finale;
}
