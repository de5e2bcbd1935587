#include "content/menu/app_shell.h"

#include "content/ui/widgets.h"
#include "flow/game_layers.h"
#include "menu/exitpage.h"
#include "menu/gameconfigs2015.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"

namespace {

constexpr float in_front = -0.05f;
/// Over every page of every scene, on the rare occasion that it shows.
constexpr float exit_camera_depth = 60;

Object& exit_button(Object& parent, std::string name, Vec3 at, std::string text, ui::Emphasis emphasis) {
    Object& button = ui::button(parent, std::move(name), at, {3.2f, 0.95f}, std::move(text), emphasis);
    button.add<onMouseDownFun>();
    return button;
}

void add_exit_page() {
    Object& host = scenes::create("ExitPage");
    host.layer = layer::menu_popups;
    auto& page = host.add<ExitPage>();

    Object& lens = host.add_child("Exitcam", {0, 0, -10});
    auto& camera = lens.add<Camera>();
    camera.orthographic = true;
    camera.size = 5;
    camera.depth = exit_camera_depth;
    camera.mask = mask_of(layer::menu_popups);
    camera.clear = Camera::Clear::depth;
    camera.far_clip = 100;
    page.Exitcam = camera;

    page.Tint = ui::backdrop(host, "Tint", 2);
    Object& panel = ui::panel(host, "newExitBG", {0, 0, 1}, {8, 4.4f}).object();
    page.newExitBG = panel;
    ui::make_touchable(panel, {8, 4.4f});
    ui::label(panel, "Heading", {0, 1.1f, in_front}, "LEAVE COLDBORE?", {.font = Font::title, .size = 0.7f});
    exit_button(panel, "ExtiYes", {-1.85f, -0.9f, in_front}, "QUIT", ui::Emphasis::secondary);
    exit_button(panel, "ExitNo", {1.85f, -0.9f, in_front}, "STAY", ui::Emphasis::primary);

    // The exit picture shows in the main menu's quit popup, so it is drawn by the main menu's camera.
    Object& picture = host.add_child("ExitImg", {0, 50, 0});
    picture.layer = layer::main_menu;
    Sprite& shown = ui::image(picture, "ExitImg", {0, 0, in_front}, {2, 0.9f}, {});
    shown.color.a = 0;  // nothing to show until a picture is given
    shown.object().add<ExitPageImage>();
    page.ExitImg = picture;
}

}  // namespace

void add_app_shell() {
    scenes::create(GameConfigs2015::receiver_name).add<GameConfigs2015>();
    add_exit_page();
}
