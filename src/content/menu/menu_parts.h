#pragma once

#include "content/ui/widgets.h"

class Menupage;

/// The pieces of the main menu. Each fills the fields of the page that belong to it.
namespace menu {

/// Half the height of what the menu's interface cameras see, and half its width on this screen.
constexpr float half_height = 5;
float half_width();

/// Each page of the menu is drawn by a camera of its own, in this order from the back.
namespace camera_depth {
constexpr float backdrop = -10;
constexpr float main_menu = 0;
/// The shops and the buy popups, over the upgrade page.
constexpr float shops = 30;
constexpr float loading = 50;
}  // namespace camera_depth

/// The interface camera of the main menu. The page itself is added to it last.
Camera& add_menu_camera();
/// The harbour under the menu, its camera rig and the path of the opening flight.
void add_backdrop(Menupage& page);
void add_main_buttons(Menupage& page, Object& root);
void add_settings_panel(Menupage& page, Object& root);
void add_quit_popup(Menupage& page, Object& root);
void add_loading_overlay(Menupage& page);

}  // namespace menu
