/*
 * Puts together a mission's HUD: the camera first, then the UIcontrol that the rest is built
 * around. Each hud::add_ function receives that control, hangs its objects under it and fills in
 * its references. The two width helpers turn the screen's aspect into positions for all the
 * pieces.
 */
#include "content/hud/hud.h"

#include "content/hud/hud_parts.h"
#include "content/shops/buy_popups.h"
#include "content/sounds/sounds.h"
#include "content/ui/widgets.h"
#include "flow/game_layers.h"
#include "flow/hud_places.h"
#include "platform/audio/sound_source.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"

namespace hud {

// At 1280 by 720 this is 5 * 16 / 9, about 8.89.
float half_width() { return half_height * screen::aspect(); }

// Scales by the ratio of the two rounded aspects, so a screen of the design's aspect gets design_x
// back unchanged. The rounding is that of UIResolutionSet, which keeps positions in step with it.
float fitted(float design_x) {
    return design_x * UIResolutionSet::rounded_aspect(screen::aspect()) /
           UIResolutionSet::rounded_aspect(design_resolution.x / design_resolution.y);
}

namespace {

Object& add_source(Object& root, std::string name) {
    Object& holder = root.add_child(std::move(name));
    holder.add<SoundSource>();
    return holder;
}

void add_sounds(UIcontrol& hud) {
    hud.object().add<SoundSource>();
    // Music and helicopter get sources on objects of their own, apart from the one on the control
    // itself.
    hud.Bgsoundobj = add_source(hud.object(), "Bgsound");
    hud.Helipadobj = add_source(hud.object(), "Helipad");
    hud.Initialreload = sound(Cue::bolt);
    hud.Playerdownsound = sound(Cue::duck);
    hud.Zoomsound = sound(Cue::scope);
    hud.Swapsound = sound(Cue::draw_gun);
    hud.Playareanormalsound = sound(Cue::calm_music);
    hud.Playareafasttracksound = sound(Cue::combat_music);
    hud.Heliinside = sound(Cue::cabin_rotor_loop);
    hud.Helioutside = sound(Cue::rotor_loop);
    hud.Completesound = sound(Cue::victory);
    hud.Playareabgs = {sound(Cue::shipyard_music), sound(Cue::shipyard_music), sound(Cue::desert_music),
                       sound(Cue::snow_music),     sound(Cue::city_music),     sound(Cue::jungle_music)};
}

}  // namespace
}  // namespace hud

UIcontrol& build_hud() {
    Camera& camera = ui::camera("UIcamera", {0, 0, hud::depth::camera}, hud::half_height, 10,
                                mask_of(layer::interface, layer::enemy_overlay));
    camera.far_clip = 1000;
    auto& fit = camera.object().add<UIResolutionSet>();
    fit.UICamera = camera;
    fit.DefaultRes = hud::design_resolution;

    Object& root = scenes::create("UIsetup");
    root.layer = layer::interface;
    auto& control = root.add<UIcontrol>();
    control.Cam = camera;
    // Has to come before add_gauges and add_buttons, which dereference it at once.
    control.UIcontrolsgrp = root.add_child("UIcontrols", {0, 0, hud_z::shown});

    hud::add_gauges(control);
    hud::add_buttons(control);
    hud::add_melee_prompt(control);
    hud::add_scopes(control);
    hud::add_overlays(control);
    hud::add_panels(control);
    hud::add_sounds(control);
    add_buy_popups(root, camera, hud::depth::buy_popups);
    return control;
}
