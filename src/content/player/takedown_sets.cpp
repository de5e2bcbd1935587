#include <fmt/core.h>

#include <array>

#include "content/effects/effects.h"
#include "content/guns/guns.h"
#include "content/guns/melee_weapons.h"
#include "content/people/figure.h"
#include "content/people/machines.h"
#include "content/people/takedowns.h"
#include "content/player/rig_parts.h"
#include "content/sounds/sounds.h"
#include "flow/game_layers.h"
#include "platform/anim/animator.h"
#include "platform/audio/sound_source.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "player/player.h"
#include "player/playmeleeanim.h"
#include "presentation/cutscene_cameras.h"

namespace {

/// The rig is placed 1.8 above the ground, so its figures stand this far below it.
const Vec3 ground{0, -1.8f, 0};
/// Where the camera looks: between the two, at the height of a man's waist.
const Vec3 focus = ground + Vec3{0, 1.1f, 0.3f};

/// The still framing starts from one of the first two spots and jumps to one of the last four.
const std::array<Vec3, 6> still_spots{{
    {2.4f, 1.45f, -0.9f},
    {-2.3f, 1.55f, 1.7f},
    {1.7f, 1.2f, 2.4f},
    {-2.2f, 1.3f, -0.7f},
    {2.7f, 1.7f, 0.9f},
    {-0.9f, 1.35f, 2.8f},
}};
constexpr int loop_spots = 8;
constexpr float loop_radius = 3.1f;
constexpr float loop_height = 1.85f;

struct Blood {
    Vec3 spot;    ///< on the stage, above the ground
    float delay;  ///< after the one before, or after the start
};

/// Each take-down's wounds, and the sound that its camera plays.
struct SetDressing {
    std::vector<Blood> blood;
    Cue sound;
};

const SetDressing& dressing(int set) {
    static const std::array<SetDressing, takedown_count> sets{{
        {{}, Cue::grunt},
        {{{{0.05f, 1.35f, 0.45f}, 1.0f}}, Cue::stab},
        {{{{0.1f, 1.5f, 0.7f}, 1.1f}, {{0.05f, 1.35f, 0.75f}, 0.5f}}, Cue::stab},
        {{{{0.1f, 1.45f, 0.5f}, 0.8f}}, Cue::stab},
        {{{{-0.1f, 1.6f, 0.5f}, 2.6f}, {{0, 0.15f, 2.3f}, 2.45f}}, Cue::punch},
        {{{{0, 1.3f, 0.55f}, 1.3f}, {{-0.1f, 1.3f, 0.6f}, 1.5f}}, Cue::stab},
        {{{{0, 1.3f, 0.45f}, 1.2f}}, Cue::punch},
    }};
    return sets.at(set);
}

Machine machine_of(const Clip& clip, int set) {
    // It waits at the start until the set is shown, so that every showing plays from the beginning.
    return std::make_shared<const StateMachine>(StateMachine{
        .states = {{"Ready", clip}, {fmt::format("Animation{}", set), clip}},
    });
}

Object& add_performer(Object& set, std::string name, Outfit outfit, const Clip& clip, int number, const Mesh& held) {
    Object& figure_root = set.add_child(std::move(name), ground);
    const Figure figure = add_figure(figure_root, outfit);
    figure.gun_hand->add_child("Weapon").add<Model>(held);
    figure_root.add<Animator>(machine_of(clip, number));
    figure_root.add<Playmeleeanim>();
    return figure_root;
}

void add_camera(Object& set, int number) {
    Object& eye = set.add_child("Camera");
    auto& view = eye.add<Camera>();
    view.field_of_view = 50;
    view.near_clip = 0.1f;
    // The cover markers would stand in the picture.
    view.mask = ~mask_of(layer::interface, layer::enemy_overlay, layer::held_gun, layer::markers);
    eye.add<SoundSource>().clip = sound(dressing(number).sound);

    auto& camera = eye.add<Melecam>();
    camera.Camtarget = set.add_child("Focus", focus);
    for (const Vec3& spot : still_spots) camera.Points.push_back(set.add_child("Camspot", ground + spot));
    for (int i = 0; i < loop_spots; ++i) {
        const float angle = 2 * pi * float(i) / loop_spots;
        const Vec3 around{std::sin(angle) * loop_radius, loop_height, 0.3f - std::cos(angle) * loop_radius};
        camera.Waypoints.push_back(set.add_child("Waypoint", ground + around));
    }
    for (const Blood& blood : dressing(number).blood) {
        camera.Bloodpos.push_back(set.add_child("Bloodspot", ground + blood.spot));
        camera.timetoshow.push_back(blood.delay);
    }
    camera.Bloodparticleprefab = effects::hit_puff();
}

void add_set(Object& rig, int number) {
    Object& set = rig.add_child(fmt::format("Set{}", number));
    set.set_active(false);
    const TakedownClips& clips = takedown_clips(number);
    const int weapon = number == 0 ? default_melee_weapon : number;
    add_performer(set, "Player", Outfit::player, clips.player, number, melee_weapon(weapon).mesh);
    // One double for every kind of soldier; the take-down shows the one that matches.
    for (const Outfit outfit : enemy_outfits)
        add_performer(set, name_of(outfit), outfit, clips.enemy, number, enemy_rifle().mesh).tag = "AIcharacter";
    add_camera(set, number);
}

}  // namespace

void add_takedown_sets(Player& player) {
    Object& rig = player.object().add_child("Meleesetup");
    rig.set_active(false);
    player.Meleesetup = rig;
    for (int number = 0; number < takedown_count; ++number) add_set(rig, number);
}
