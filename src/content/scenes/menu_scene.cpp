/*
 * Builds the menu scene: one camera, the menu's sounds, and the upgrade, level map, energy, main
 * menu and shop pages. The camera's object also carries the screen fit and Menupage, which the
 * main menu's builders fill in. Some pages need objects made by others, so the last steps link
 * them once both sides exist.
 */
#include "content/scenes/menu_scene.h"

#include "content/levelmap/level_map.h"
#include "content/menu/menu_parts.h"
#include "content/shops/shop_pages.h"
#include "content/sounds/sounds.h"
#include "content/upgrades/upgrade_page.h"
#include "flow/game_layers.h"
#include "flow/uiresolutionset.h"
#include "menu/menupage.h"
#include "menu/menusounds.h"
#include "platform/audio/sound_source.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "upgrades/upgradepage.h"

namespace {

/// The design resolution of the menu's pages.
constexpr Vec2 design_resolution{1280, 720};

void add_screen_fit(Camera& camera) {
    auto& fit = camera.object().add<UIResolutionSet>();
    fit.UICamera = camera;
    fit.DefaultRes = design_resolution;
}

// Makes a child object with one source and returns the object, not the source. `loop` is true for
// the music, the flag's wind and the map, and false for sounds that play through once.
Ref<Object> add_track(Object& root, std::string name, Cue cue, bool loop) {
    Object& holder = root.add_child(std::move(name));
    auto& source = holder.add<SoundSource>();
    source.clip = sound(cue);
    source.loop = loop;
    return holder;
}

void add_menu_audio() {
    Object& root = scenes::create("Menusounds");
    auto& sounds = root.add<Menusounds>();
    sounds.Menubg = add_track(root, "Menubg", Cue::menu_music, true);
    sounds.Menuintro = add_track(root, "Menuintro", Cue::menu_intro, false);
    sounds.Menuintro2 = add_track(root, "Menuintro2", Cue::whoosh, false);
    sounds.Flagsound = add_track(root, "Flagsound", Cue::wind_loop, true);
    sounds.Levelselbg = add_track(root, "Levelselbg", Cue::map_music, true);
    sounds.Levelpopupopen = add_track(root, "Levelpopupopen", Cue::whoosh, false);
    sounds.Buttonsound = add_track(root, "Buttonsound", Cue::click, false);
    // A plain list without names, so a clip is known only by its position; add new ones at the end
    // to keep the others in place.
    sounds.Clips = {sound(Cue::select), sound(Cue::scope), sound(Cue::draw_gun), sound(Cue::click), sound(Cue::bolt)};
}

void add_main_menu(Camera& camera) {
    Object& root = scenes::create("Mainmenu");
    root.layer = layer::main_menu;
    // The component lives on the camera's object, while buttons, settings and quit popup go under
    // the "Mainmenu" root. The backdrop and the loading overlay are given the page alone.
    auto& page = camera.object().add<Menupage>();
    menu::add_backdrop(page);
    menu::add_main_buttons(page, root);
    menu::add_settings_panel(page, root);
    menu::add_quit_popup(page, root);
    menu::add_loading_overlay(page);
}

}  // namespace

/// The order of creation matters: the menu audio and the level map read where the player comes from before the
/// main menu, made last, clears it.
void build_menu_scene() {
    Camera& camera = menu::add_menu_camera();
    add_screen_fit(camera);
    add_menu_audio();
    // Kept as a reference because the page is completed on the last line.
    Upgradepage& upgrades = build_upgrade_page();
    build_level_map_page();
    build_energy_popup();
    add_main_menu(camera);
    // Needs Menupage from add_main_menu, and the lookup by name can find only an object that was
    // created before this line.
    camera.object().get<Menupage>()->Purchasesetup = scenes::find("Purchasesetup");
    // The shop pages are made after the upgrade page, so their Meleeset is handed over here.
    upgrades.Meleeset = build_shop_pages(menu::camera_depth::shops).Meleeset;
}
