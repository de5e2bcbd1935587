// The first tutorial: a quiet corner of the shipyard with three soldiers down a lane, and the steps that teach the
// player to look round, rise, zoom and fire.

#include "content/enemies/soldiers.h"
#include "content/hud/hud_parts.h"
#include "content/missions/mission.h"
#include "content/missions/mission_scene.h"
#include "content/places/places.h"
#include "content/tutorials/training_yard.h"
#include "content/tutorials/tutorial_kit.h"
#include "content/tutorials/tutorials.h"
#include "content/ui/widgets.h"
#include "flow/hud_places.h"
#include "flow/leveltarget.h"
#include "platform/scene/scenes.h"
#include "presentation/level1help.h"

namespace {

using namespace tutorial;

constexpr int soldiers = 3;
constexpr float caption_y = 3.1f;
/// The swipe marker's path is set in design units that also scale its height; its picture sits this far above it.
constexpr float marker_lift = 1.2f;
constexpr float swipe_z = hud_z::shown - 0.4f;

void plan(Mission& m) {
    dress_training_yard(m);
    m.start({0, 0});
    m.controller().Issnipermode = true;
    m.controller().Noofenemiestokill = soldiers;

    // The first stands in the open in front of the player; the others come out once the shooting starts.
    m.guard({0.6f, 34, 200});
    m.guard({-6.5f, 44, 160}, soldier_template(Outfit::raider));
    m.guard({7, 47, 215});
    m.hideouts({{-7, 38}, {6.5f, 40}, {-2, 47}, {3.5f, 52}, {-9, 50}});
    m.flight({{-26, 18, 44}, {-12, 9, 10}}, {0, 2, 38});
}

struct Captions {
    Level1help& help;
    Object& controls;

    Ref<Object> add(std::string name, std::string text, float width, float opened) {
        const Caption made = add_caption(controls, std::move(name), std::move(text), {0, caption_y, 0}, width, opened);
        help.Bgs.push_back(made.background);
        return made.text;
    }
};

/// The marker moves in world space, so it lies outside the controls, which the opening flight moves away.
void add_swipe_hint(Level1help& help, UIcontrol& hud) {
    const float low = hud::fitted(-4.5f);  // the lowest that the marker goes
    help.Slideobj = hud.object().add_child("Slidemarker", {hud::fitted(-7.2f), hud::fitted(-3.86f), swipe_z});
    ui::icon(*help.Slideobj, "hand", {0.3f, marker_lift, 0}, 0.8f);
    help.Slideobj->set_local_scale({0, 0, 1});

    const float track_y = low + 1.5f * marker_lift + 1.2f;
    help.Slideimage = ui::icon(*hud.UIcontrolsgrp, "tutorial_swipe", {hud::fitted(-6.4f), track_y, -0.4f}, 0.5f,
                               palette::white.with_alpha(0.9f))
                          .object();
    help.Slideimage->name = "Slideimage";
    help.Slideimage->set_local_scale({0, 0, 1});
}

void add_lessons(UIcontrol& hud) {
    Object& controls = *hud.UIcontrolsgrp;
    auto& help = hud.object().add_child("Tutorial").add<Level1help>();
    help.Alphascreen = add_dimmer(hud);
    help.Dock = hud.Dockbtn;
    help.Zoom = hud.Zoombtn;
    help.Fire = hud.Firebtn;
    help.Swap = hud.Swapbtn;
    for (auto control : {help.Dock, help.Zoom, help.Fire, help.Swap}) {
        park(control);
        light(control);
    }
    help.Pausebtn = controls.child("Pausebutton");
    help.Medikitbtn = hud.Medikitset->child("Medikit");
    // Neither answers here, so neither is shown.
    park(help.Pausebtn);
    park(hud.Medikitset);
    park(controls.child("Clock"));

    // The place's name is shown during the opening flight, when the controls are hidden.
    Object& flight_layer = hud.object().add_child("Placecaption", {0, 0, hud::depth::mission_text + 1});
    const Caption place = add_caption(flight_layer, "Shipyardtext", "THE SHIPYARD  ·  TRAINING", {0, 2.6f, 0}, 7, 0.4f);
    help.shipyardtext = place.text;
    help.Bgs.push_back(place.background);

    Captions captions{help, controls};
    help.Killenemies = captions.add("Killenemies", "KILL THE REST  ·  TAP SWAP FOR THE ASSAULT RIFLE", 10.6f, 0.7f);
    help.Slidetext = captions.add("Slidetext", "SWIPE THE SCREEN TO LOOK AROUND", 8, 0.5f);
    help.Docktext = captions.add("Docktext", "TAP THE STAND BUTTON TO RISE AND AIM", 8.6f, 0.5f);
    help.Zoomtext = captions.add("Zoomtext", "TAP THE SCOPE TO ZOOM IN", 7, 0.5f);
    help.Firetext = captions.add("Firetext", "DRAG TO PUT A SOLDIER IN THE CROSS, THEN TAP FIRE", 10.6f, 0.5f);

    add_swipe_hint(help, hud);
    help.Arrow1 = add_pointer(*help.Dock, "Arrow1", {0, 1.05f, -0.05f}, 0);
    help.Arrow2 = add_pointer(*help.Zoom, "Arrow2", {0, 1.25f, -0.05f}, 0);
    help.Arrow3 = add_pointer(*help.Fire, "Arrow3", {0, 1.35f, -0.05f}, 0);
    help.Glow1 = add_glow(*help.Dock, "Glow1", {0, 0, 0.2f}, 4.4f);
    help.Glow2 = add_glow(*help.Zoom, "Glow2", {0, 0, 0.2f}, 4);
    help.Glow3 = add_glow(*help.Fire, "Glow3", {0, 0, 0.2f}, 4.4f);
    help.Taptocontinue = add_continue_prompt(hud, "Taptocontinue", "TARGETS DOWN",
                                             "Next: heal, throw a knife and take a soldier down by hand.");
}

}  // namespace

void build_first_tutorial() {
    build_single_mission(shipyard_place(), plan);
    add_lessons(*scenes::all<UIcontrol>().front());
}
