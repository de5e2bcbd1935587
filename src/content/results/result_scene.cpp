/*
 * Builds the result scene: a camera, a backdrop, the victory overlay, the complete and fail pages
 * and the cash display. Checklevelstatus sits on the camera's object and is the hub: each step
 * stores its objects, sounds or tables there. The group objects must exist before the functions
 * that fill them or add sounds to them, because those dereference the references straight away.
 */
#include "content/results/result_scene.h"

#include "content/results/level_rewards.h"
#include "content/results/result_parts.h"
#include "content/sounds/sounds.h"
#include "flow/game_layers.h"
#include "flow/uiresolutionset.h"
#include "platform/audio/sound_source.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"

namespace {

using namespace results_layout;

/// A top-level object on the layer that the scene's camera draws.
Object& page_root(std::string name, Vec3 position) {
    Object& root = scenes::create(std::move(name), position);
    root.layer = layer::results;
    return root;
}

void fill_tables(Checklevelstatus& status) {
    // This leading zero makes the skip table one longer than the others. Level 7 has its reward,
    // bonus and time bonus at index 6, but its skip cost at index 7.
    status.Skipcostalloted.push_back(0);  // the skip cost is looked up by the level's own number
    // Rows are appended in table order without looking at row.level, so the table must stay sorted
    // and the lists must start empty.
    for (const LevelReward& row : level_rewards()) {
        status.Rewardalloted.push_back(row.reward);
        status.Bonusalloted.push_back(row.bonus);
        status.Timebonusalloted.push_back(row.time_bonus);
        status.Skipcostalloted.push_back(row.skip_cost);
    }
    status.Levelobjectiveimg = results_art::objective_pictures();
    status.Eliminateimgsgrp = results_art::stamps();
    status.Levelthemes = results_art::theme_views();
}

// Gives each sound an object of its own and returns that object, not the source on it.
Ref<Object> sound_holder(Object& parent, std::string name, Cue cue) {
    Object& holder = parent.add_child(std::move(name));
    holder.add<SoundSource>().clip = sound(cue);
    return holder;
}

void add_sounds(Checklevelstatus& status) {
    Object& sounds = status.object().add_child("Sounds");
    status.Stampsound = sound_holder(sounds, "Stampsound", Cue::stamp);
    status.Typesound = sound_holder(sounds, "Typesound", Cue::typing);
    status.Moneysound1 = sound_holder(sounds, "Moneysound1", Cue::purchase);
    status.Moneysound2 = sound_holder(sounds, "Moneysound2", Cue::tick);
    // These three sounds sit on the groups themselves, not under "Sounds", so the groups must be
    // set before this runs.
    status.Victoryset->add<SoundSource>().clip = sound(Cue::victory);
    status.Completegroup->add<SoundSource>().clip = sound(Cue::whoosh);
    status.Failgroup->add<SoundSource>().clip = sound(Cue::defeat);
}

/// The player's cash, top right, which slides in once the page has settled.
void add_cash_display(Checklevelstatus& status) {
    // The design shape of 1200 by 800 shows 6 units either side of the middle, so at x 14 the
    // display is well out of view. Its depth of -1 puts it in front of the overlay and the pages.
    Object& display = page_root("Cashbtn", {cash_parked_x, cash_y, cash_z});
    ui::panel(display, "Plate", {}, {2.3f, 0.62f}, ui::panels::raised);
    ui::icon(display, "cash", {-0.8f, 0, in_front}, 0.34f, palette::amber);
    ui::label(display, "Cashtext", {0.95f, 0, in_front}, "0",
              {.font = Font::title, .size = 0.44f, .align = Align::right, .max_width = 1.5f});
    status.Cashbtn = display;
}

}  // namespace

void build_result_scene() {
    // A half height of 4 shows y from -4 to 4, the space in which the pages are laid out.
    Camera& camera = ui::camera("Main Camera", {0, 0, -10}, half_height, 0, mask_of(layer::results));
    camera.object().tag = "MainCamera";
    camera.clear = Camera::Clear::color;
    camera.background = palette::night;
    camera.far_clip = 1000;
    auto& fit = camera.object().add<UIResolutionSet>();
    fit.UICamera = camera;
    fit.DefaultRes = design_resolution;

    // At 19 by 8.2 the picture covers the full height of 8 with a little to spare, and screens up
    // to 19:8 in width.
    ui::image(page_root("Backdrop", {0, 0, backdrop_z}), "Picture", {}, {19, 8.2f}, pictures::named("result_backdrop"));

    auto& status = camera.object().add<Checklevelstatus>();
    status.Victoryset = page_root("Victoryset", {0, 0, victory_z});
    // The overlay starts inactive; its children are still built below.
    status.Victoryset->set_active(false);
    status.Completegroup = page_root("Completegroup", {0, 0, page_z});
    status.Failgroup = page_root("Failgroup", {0, 0, page_z});

    // The groups are in place by now. The sounds come after the pages, and the tables need nothing
    // but the status.
    add_cash_display(status);
    add_victory_overlay(status);
    add_complete_page(status);
    add_fail_page(status);
    add_sounds(status);
    fill_tables(status);
}
