/*
 * Builds the player's whole rig in code, along with the intro camera and the cover points of a
 * course. The template's builder makes one character with a Player component. Each helper then
 * hangs objects below the character or the rig and stores references to them in that component,
 * which is the state they share. The camera and the cover points are made by separate calls,
 * because they belong to a parent or course that the caller passes in.
 */
#include "content/player/rig.h"

#include "content/guns/gun_rigs.h"
#include "content/guns/guns.h"
#include "content/people/people.h"
#include "content/player/rig_parts.h"
#include "content/sounds/sounds.h"
#include "content/ui/widgets.h"
#include "flow/game_layers.h"
#include "platform/anim/animator.h"
#include "platform/audio/sound_source.h"
#include "platform/nav/agent.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "player/aimove.h"
#include "player/disablecollider.h"
#include "player/movetothis.h"
#include "player/player.h"
#include "player/playersounds.h"
#include "presentation/camfollow.h"
#include "presentation/camrotate.h"
#include "presentation/initialcam.h"

namespace {

// The cameras scale a drag by the screen's shape against these, so a wider one makes the turn slower.
constexpr Vec2 orbit_design_size{5400, 800};
// This is 4 to 1 where the orbit has 6.75 to 1, so by this scaling alone the same drag turns the
// aim further than the orbit.
constexpr Vec2 aim_design_size{3200, 800};

Object& add_item(Object& hand, std::string name, Mesh mesh) {
    Object& item = hand.add_child(std::move(name));
    item.add<Model>(std::move(mesh));
    item.set_active(false);
    return item;
}

// One figure supplies both animators and all the attachment points: the knife and the bomb share
// the item hand, while the guns are divided between the gun hand and the back. The knife and bomb
// start inactive, so he holds neither at first.
void add_body(Player& player) {
    Object& character = player.object();
    const PlayerFigure figure = add_player_figure(character);
    player.Playeranim = figure.body;
    player.Weaponanim = figure.gun_arms;
    player.Totalguns = figure.gun_group;
    player.Knifeobj = add_item(*figure.item_hand, "Knife", knife_mesh());
    player.Bombobj = add_item(*figure.item_hand, "Bomb", bomb_mesh());
    player.Tagetshootai = character.add_child("Aimpoint");
    add_carried_guns(character, *figure.gun_hand, *figure.back);

    character.add<CapsuleCollider>(0.5f, 2.0f);
    character.add<CharacterShape>(0.5f, 2.0f);
    // The mover needs the agent that is added on the next line. It starts disabled, so nothing
    // moves him through it until it is switched on.
    auto& mover = character.add<AIMOVE>();
    mover.Meshagent = character.add<Agent>();
    mover.Meshagent->acceleration = 30;
    mover.set_enabled(false);
}

void add_sounds(Player& player) {
    player.Playersoundsobj = player.object().add_child("Playersounds");
    player.Playersoundsobj->add<SoundSource>();
    auto& sounds = player.Playersoundsobj->add<Playersounds>();
    sounds.Fastbreath = sound(Cue::breath);
    sounds.Footsteps = sound(Cue::footsteps_loop);
    sounds.Slide = sound(Cue::slide);
}

// The spots are children of the character, so they move and turn with him. The two in Campos
// mirror each other in x, with the right one at index 0 and the left one at index 1; keep that
// order.
void add_camera_spots(Player& player) {
    const auto spot = [&](Vec3 place) -> Object& { return player.object().add_child("Cameraspot", place); };
    player.Campos = {spot({0.9f, 0.8f, -0.6f}), spot({-0.9f, 0.8f, -0.6f})};
    player.Bombcampos = spot({1.8f, 0.6f, -1.2f});
    player.Bombcamclose = spot({0.8f, 0.2f, 5});
    player.Deadcampos = spot({1.2f, 2.6f, 0.4f});
    player.Spotcampos = spot({1.4f, 1.2f, -2.6f});
}

// The view has to be built first, because its one world camera is shared by the look control, the
// player and the bullet camera. Fpssetup hangs from the rig and not from the character, so his
// turns do not carry it along.
void add_aiming_view(Player& player, Object& rig) {
    player.Fpssetup = rig.add_child("Fpssetup");
    const FirstPersonView view = add_first_person_view(*player.Fpssetup);
    auto& look = player.Fpssetup->add<Camrotate>();
    look.Camweapon = view.world_camera;
    look.DefaultRes = aim_design_size;
    player.Fpssetup->set_active(false);
    player.Cameraweapon = view.world_camera;
    player.Followbulletsetup = add_bullet_camera(player.object(), view);
}

// The Player component must exist before the helpers run, since each of them writes its references
// into it.
void build_rig(Object& rig) {
    Object& character = rig.add_child("Player_backup");
    character.tag = "Player";
    auto& player = character.add<Player>();
    add_body(player);
    add_sounds(player);
    add_camera_spots(player);
    add_aiming_view(player, rig);
    add_throwables(player);
    add_takedown_sets(player);
}

}  // namespace

Template player_rig_template() { return {"Playerrig", build_rig}; }

Object& add_main_camera(Object& parent, Vec3 position, Object& sight) {
    Object& eye = parent.add_child("Main Camera");
    eye.set_position(position);
    eye.tag = "MainCamera";
    auto& view = eye.add<Camera>();
    view.field_of_view = 52;
    view.mask = ~mask_of(layer::interface, layer::enemy_overlay, layer::held_gun);

    auto& follow = eye.add<Camfollow>();
    // Both limits equal the distance, which leaves no range for zooming.
    follow.distance = follow.distanceMin = follow.distanceMax = 2.8f;
    follow.y = 5;
    follow.yMinLimit = -12;
    follow.yMaxLimit = 45;
    follow.DefaultRes = orbit_design_size;
    // The follow and tap controls both start disabled, so that they do not compete with Initialcam
    // for the same camera.
    follow.set_enabled(false);

    auto& taps = eye.add<Movetothis>();
    taps.Cam = view;
    // The destination belongs to the parent, not to the camera, so it does not shift as the camera
    // moves.
    taps.Destobj = parent.add_child("Destination");
    taps.set_enabled(false);

    eye.add<Initialcam>().Targetlookobj = sight;
    return eye;
}

Object& add_cover_point(Object& course, Vec3 ground, bool left_side) {
    Object& point = course.add_child("Coverpoint");
    point.set_position(ground + Vec3{0, 1, 1});  // a run ends 1 short of its point
    point.tag = left_side ? cover_tag::left : cover_tag::right;
    point.layer = layer::markers;
    // In an unturned, unscaled course the box runs from 0.1 to 3.7 above the ground, and in z from
    // 0.8 behind `ground` to 1.6 ahead of it. It therefore takes in both the place where he
    // crouches and the near part of the cover. It is a trigger, so it does not block him.
    point.add<BoxCollider>(Vec3{2.6f, 3.6f, 2.4f}, Vec3{0, 0.9f, -0.6f}).set_trigger(true);

    auto& availability = point.add<Disablecollider>();
    availability.Times = 1;
    availability.Ischecknotrequire = true;  // the course already switches off what is out of reach
    availability.Arrowobj = point.add_child("Marker", {0, 1.1f, -0.6f});
    ui::icon(*availability.Arrowobj, "cover_marker", {}, 1.5f, Color{}).faces_camera = true;
    return point;
}
