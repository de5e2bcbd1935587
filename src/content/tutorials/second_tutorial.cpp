// The second tutorial: further along the quay, a soldier for the knife, one to take down by hand from the cover
// beside him, and two more for the guns. No soldier can see the player's way in, so none is warned before its step.

#include "content/enemies/soldiers.h"
#include "content/hud/hud_parts.h"
#include "content/missions/mission.h"
#include "content/missions/mission_scene.h"
#include "content/places/places.h"
#include "content/tutorials/training_yard.h"
#include "content/tutorials/tutorial_kit.h"
#include "content/tutorials/tutorials.h"
#include "content/ui/widgets.h"
#include "flow/leveltarget.h"
#include "platform/physics/collider.h"
#include "platform/scene/scenes.h"
#include "presentation/camfollow.h"
#include "presentation/level2help.h"

namespace {

using namespace tutorial;

constexpr int soldiers = 4;
constexpr float caption_y = 3.1f;

// The knife's soldier stands within a throw of the start and the take-down's beyond it, so that the knife can't be
// spent on him; he stands within reach of the cover's crouching spot.
/// Gives the cover that the player is sent to.
Object& plan(Mission& m) {
    dress_quay_walk(m);
    m.start({0, 0});
    Object& cover = m.stop({-2.5f, 24}, Side::left);
    m.controller().Noofenemiestokill = soldiers;

    m.guard({1.5f, 13, 180});
    m.guard({-1.5f, 27, 180}, soldier_template(Outfit::raider));
    m.guard({-5, 44, 170});
    m.guard({4.5f, 47, 200}, soldier_template(Outfit::raider));
    m.hideouts({{-6, 40}, {5, 41}, {-2, 51}, {7.5f, 52}, {-9, 49}});
    m.flight({{22, 16, 30}, {10, 8, -4}}, {0, 2, 20});
    // The follow camera takes no touches before the step that asks for the run, so until then a tap on the marker
    // counts as the end of a drag: the player stays where the knife's soldier is in view and in reach.
    m.camera().get<Camfollow>()->Diff = Camfollow::dragged;
    return cover;
}

void add_lessons(UIcontrol& hud, Object& cover) {
    Object& controls = *hud.UIcontrolsgrp;
    auto& help = hud.object().add_child("Tutorial").add<Level2help>();
    help.Dock = hud.Dockbtn;
    help.Zoom = hud.Zoombtn;
    help.Fire = hud.Firebtn;
    help.Swap = hud.Swapbtn;
    help.Knife = hud.Checkknife;
    help.Bomb = hud.Checkbomb;
    help.Bulletset = controls.child("Bulletset");
    help.Medikit = hud.Medikitset->child("Medikit");
    help.Pausebtn = controls.child("Pausebutton");
    help.Canmoveobj = cover;
    // Each is brought in by the step that needs it; the pause button never answers here.
    for (auto control : {help.Dock, help.Zoom, help.Fire, help.Swap, help.Knife, help.Bomb, help.Bulletset,
                         help.Pausebtn, controls.child("Clock")})
        park(control);
    help.Medikit->get<Collider>()->set_enabled(false);

    const auto caption = [&](std::string name, std::string text, float width, float opened) {
        const Caption made = add_caption(controls, std::move(name), std::move(text), {0, caption_y, 0}, width, opened);
        help.Bgs.push_back(made.background);
        return Ref<Object>(made.text);
    };
    help.Healtext = caption("Healtext", "YOU ARE HURT  ·  TAP THE MEDIKIT TO HEAL", 9.2f, 0.5f);
    help.Knifetext = caption("Knifetext", "TAP THE KNIFE BUTTON TO DRAW A KNIFE", 8.8f, 0.5f);
    help.Checkknifetext = caption("Checkknifetext", "TAP THE TARGET ON THE SOLDIER TO THROW", 9.2f, 0.7f);
    help.Movetext = caption("Movetext", "TAP THE MARKER TO RUN TO THAT COVER", 8.6f, 0.7f);
    help.Meleetext = caption("Meleetext", "SNEAK UP: TAP THE DIAL WHEN THE NEEDLE IS IN THE ZONE", 11.4f, 0.7f);
    // The fifth panel belongs to no step: the controller never stages it.
    help.Rewardtext = caption("Rewardtext", "SILENT KILL!  NOW FINISH THE REST WITH YOUR GUNS", 11.4f, 0.7f);
    help.Bgs.push_back(help.Bgs.back());

    help.Arrow0 = add_pointer(*hud.Medikitset, "Arrow0", {0, -1.2f, -0.05f}, 180);
    help.Arrow1 = add_pointer(*help.Knife, "Arrow1", {0, 0.95f, -0.05f}, 0);
    // These follow their targets, so they lie at the HUD's root; a step puts each at a fixed offset from its target.
    Object& root = hud.object();
    help.Arrow2 = add_pointer(root, "Arrow2", {4.35f, 0.67f, 0}, -90, {-1.2f, 0});
    help.Arrow3 = add_pointer(root, "Arrow3", {}, 45, {0.225f, 0.125f});
    help.Arrow4 = add_pointer(root, "Arrow4", {}, -45, {-0.6f, -0.45f});
    const Vec3 knife = help.Knife->local_position();
    help.Glow1 = add_glow(*hud.Control, "Glow1", {knife.x, knife.y, knife.z + 0.2f}, 5.5f);
    park(help.Glow1);

    // The HUD leads on from whatever is named so; here the prompt and the backdrop that takes the touch both are.
    help.Tap = add_continue_prompt(hud, "Tap", "TRAINING COMPLETE",
                                   "You are ready for the field. Your first contract is waiting.");
}

}  // namespace

void build_second_tutorial() {
    Ref<Object> cover;
    build_single_mission(shipyard_place(), [&cover](Mission& m) { cover = plan(m); });
    add_lessons(*scenes::all<UIcontrol>().front(), *cover);
}
