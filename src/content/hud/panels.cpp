/*
 * Builds the three panels of the hud: the mission text, the pause panel and the question about
 * quitting. Each is a set of objects under the hud, with references kept for the code that works
 * it. They start hidden in different ways: the mission text by zero alpha with its button
 * inactive, the pause set by being inactive, and the quit set by zero alpha and a place 50 units
 * up.
 */
#include "content/hud/hud_parts.h"
#include "content/ui/widgets.h"
#include "flow/pausescreen.h"

namespace hud {
namespace {

// Smaller z is nearer to the viewer, so this lifts a part off the panel it is a child of.
constexpr float in_front = -0.1f;

void heading(Object& panel, float y, std::string text) {
    ui::label(panel, "Title", {0, y, in_front}, std::move(text), {.font = Font::title, .size = 0.85f});
    ui::rectangle(panel, "Rule", {0, y - 0.55f, in_front}, {1.6f, 0.05f}, palette::amber);
}

void add_mission_text(UIcontrol& hud) {
    Object& set = hud.object().add_child("Initialtext", {0, 1.5f, depth::mission_text});
    hud.Initialtext = set;
    // Drawn high in its set, to keep the middle of the view free when it comes during a fight.
    constexpr float y = 0.85f;
    Object& panel = ui::panel(set, "Panel", {0, y, 0}, {9.6f, 2}).object();
    ui::rectangle(panel, "Rule", {-3.45f, 0, in_front}, {0.04f, 1.4f}, palette::amber);
    ui::icon(panel, "scope", {-4.12f, 0, in_front}, 0.8f, palette::amber);
    ui::label(set, "Text", {-3.15f, y, in_front}, "", {.size = 0.4f, .align = Align::left, .wrap_width = 7.6f});
    // Reaches just the drawables that exist by now. The button is added afterwards and so keeps
    // its alpha; it is hidden by being inactive instead.
    for (auto drawn : set.all_in_tree<Drawable>()) drawn->color.a = 0;

    Object& ok = ui::button(set, "Okbtn", {0, -1, 0}, {3, 0.95f}, "OK");
    // A child of the button, so it appears and goes with it.
    ui::backdrop(ok, "Backdrop", 1, 0.35f);
    ok.set_active(false);
}

void add_pause_panel(UIcontrol& hud) {
    Object& set = hud.object().add_child("Pausesetup", {0, 0, depth::pause_panel});
    set.set_active(false);
    hud.Pausesetup = set;
    auto& pause = set.add<Pausescreen>();
    pause.Blackbg = ui::backdrop(set, "Blackbg", 1);
    // At z 0.5 the panel lies behind the buttons at 0. Its heading, at 0.5 - 0.1 = 0.4, stays
    // behind them too.
    pause.Pausebg = ui::panel(set, "Pausebg", {0, 0.55f, 0.5f}, {6, 6}).object();
    heading(*pause.Pausebg, 2.2f, "PAUSED");

    constexpr Vec2 size{4.8f, 1};
    constexpr Vec3 icon_place{-1.85f, 0, in_front};
    constexpr float icon_size = 0.5f;
    pause.Resume = ui::button(set, "Resume", {0, 1.3f, 0}, size, "RESUME");
    ui::icon(*pause.Resume, "play", icon_place, icon_size, palette::night);
    pause.Home = ui::button(set, "Home", {0, -1.3f, 0}, size, "HOME", ui::Emphasis::secondary);
    ui::icon(*pause.Home, "home", icon_place, icon_size);

    // The sound button stands at the origin, where its plates are put.
    pause.Sound = ui::label(set, "Sound", {0, 0, -0.5f}, "SOUND  OFF", {.font = Font::title, .size = 0.62f}).object();
    ui::make_touchable(*pause.Sound, size);
    // The label stands at z -0.5, so a face 0.5 behind it comes to 0, level with the other
    // buttons. A plate that keeps its z of -0.25 fits between the face and the words.
    ui::icon(ui::panel(*pause.Sound, "Face", {0, 0, 0.5f}, size, ui::panels::raised).object(), "sound_on", icon_place,
             icon_size);
    // The plates are children of the set rather than of the sound button, and wait 20 units up
    // until one is put in place. The style is copied first, so that the new edge colour does not
    // alter the shared one.
    const auto plate = [&](std::string name, std::string_view art, Color edge) -> Object& {
        ui::PanelStyle style = ui::panels::raised;
        style.edge = edge;
        Object& face = ui::panel(set, std::move(name), {0, 20, -0.25f}, size, style).object();
        ui::icon(face, art, icon_place, icon_size, edge);
        return face;
    };
    pause.Rolloverobj1 = plate("Soundison", "sound_on", palette::green);
    pause.Rolloverobj2 = plate("Soundisoff", "sound_off", palette::red);
}

void add_quit_question(UIcontrol& hud) {
    Object& set = hud.object().add_child("Quitset", {0, 50, depth::quit_question});
    hud.Quitset = set;
    hud.Quitbg = ui::backdrop(set, "Quitbg", 1);
    hud.Quitpopupbg = ui::panel(set, "Quitpopupbg", {0, 0, 0.5f}, {7.6f, 4.2f}).object();
    heading(*hud.Quitpopupbg, 1.3f, "QUIT THE MISSION?");
    ui::label(*hud.Quitpopupbg, "Text", {0, 0.1f, in_front}, "It will count as failed.",
              {.size = 0.42f, .color = palette::muted});
    hud.Quityes = ui::button(set, "Yesbutton", {-1.7f, -1.15f, 0}, {3, 0.95f}, "YES", ui::Emphasis::secondary);
    hud.Quitno = ui::button(set, "Nobutton", {1.7f, -1.15f, 0}, {3, 0.95f}, "NO");
    // Has to come last: both buttons and the backdrop must be in the tree to be made clear with
    // the rest.
    for (auto drawn : set.all_in_tree<Drawable>()) drawn->color.a = 0;
}

}  // namespace

void add_panels(UIcontrol& hud) {
    add_mission_text(hud);
    add_pause_panel(hud);
    add_quit_question(hud);
}

}  // namespace hud
