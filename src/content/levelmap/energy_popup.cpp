/*
 * Builds the energy popup as one tree under a holder object, seen by a camera of its own that
 * shows only the menu popup layer. The parts that change at run time are handed by reference to
 * the Energuypage component on the holder, and the countdown text to an UpdateLives beside it. The
 * visible set starts at the page's hidden height, so building it does not yet bring it into place.
 */
#include "content/levelmap/level_map.h"
#include "content/ui/widgets.h"
#include "flow/game_layers.h"
#include "levelmap/energuypage.h"
#include "levelmap/updatelives.h"
#include "platform/render/camera.h"
#include "platform/render/emitter.h"
#include "platform/scene/scenes.h"

namespace {

/// In front of the menu camera, which the other pages' touch rays start from, so that its backdrop stops them.
constexpr float popup_z = -9;
/// Over every page, under the loading overlay.
constexpr float popup_depth = 40;
constexpr Vec2 panel_size{7.2f, 3.7f};
constexpr int bar_count = 10;

// The row is centred on the panel: ten bars at 0.56 apart start at -0.56 * 9 / 2 = -2.52 and end
// at 2.52. They enter page.Energybars from left to right, so index 0 is the leftmost.
void add_bars(Energuypage& page, Object& panel) {
    constexpr float spacing = 0.56f;
    const float first = -spacing * (bar_count - 1) / 2;
    for (int bar = 0; bar < bar_count; ++bar) {
        const Vec3 at{first + spacing * bar, -0.05f, -0.01f};
        ui::rectangle(panel, "Slot", at, {0.42f, 0.74f}, palette::night);
        // Only this lit part goes into the list, not the slot behind it, so the slot does not
        // depend on what is done to the bar. Names count from 1 while the list counts from 0.
        Object& lit = ui::rectangle(panel, "Energybar" + std::to_string(bar + 1), at - Vec3(0, 0, 0.01f),
                                    {0.34f, 0.66f}, palette::amber)
                          .object();
        ui::rectangle(lit, "Shine", {0, 0.2f, -0.01f}, {0.34f, 0.12f}, palette::white.with_alpha(0.35f));
        page.Energybars.push_back(lit);
    }
    Object& sparks = panel.add_child("Clickparticle", {0, -0.05f, -0.05f});
    auto& emitter = sparks.add<Emitter>();
    emitter.burst = 24;
    emitter.duration = 0.3f;
    emitter.cone = 180;
    emitter.radius = 2.4f;
    emitter.speed = {0.3f, 0.9f};
    emitter.life = {0.3f, 0.7f};
    emitter.start_size = 0.09f;
    emitter.start_color = palette::amber;
    emitter.end_color = palette::amber.with_alpha(0);
    emitter.blend = Blend::additive;
    // Built switched off; the page holds the reference through which the burst can be turned on.
    sparks.set_active(false);
    page.Clickparticle = sparks;
}

}  // namespace

void build_energy_popup() {
    Camera& camera = ui::camera("Energycamera", {0, 0, -10}, 4, popup_depth, mask_of(layer::menu_popups));
    // From z -10 this reaches only to z -7, which takes in the popup around z -9 and leaves out
    // whatever lies deeper.
    camera.far_clip = 3;

    Object& holder = scenes::create("Energypage");
    auto& page = holder.add<Energuypage>();
    page.Popupcamera = camera;
    Object& set = holder.add_child("Energyset", {0, Energuypage::hidden_height, popup_z});
    page.Energyset = set;
    page.Energybg = ui::backdrop(set, "Energybg", 0.3f);
    // Set 0.1 behind the set's own plane, so that the icon, timer, note and close button, which
    // hang on the set and not on the panel, lie in front of it.
    Object& panel = ui::panel(set, "Popupbg", {0, 0.1f, 0.1f}, panel_size).object();
    page.Popupbg = panel;
    ui::label(panel, "Title", {-2.6f, 1.35f, -0.01f}, "ENERGY",
              {.font = Font::title, .size = 0.62f, .align = Align::left});
    ui::label(panel, "Rule", {-2.6f, 0.78f, -0.01f}, "Each mission costs one life. Lives return by themselves.",
              {.size = 0.25f, .color = palette::muted, .align = Align::left, .max_width = 5.9f});
    add_bars(page, panel);

    Object& icon = ui::disc(set, "Energyiconbg", {-3.2f, 1.45f, 0}, 0.9f, ui::panels::accent).object();
    ui::icon(icon, "map_energy", {0, 0, -0.01f}, 0.55f, palette::night);
    page.Energyiconbg = icon;

    Object& timer = ui::panel(set, "Timerbg", {-1.5f, -1.25f, 0}, {3.9f, 0.62f}, ui::panels::inset).object();
    Text& wait = ui::label(timer, "Timertext", {0, 0, -0.01f}, "",
                           {.font = Font::title, .size = 0.36f, .color = palette::amber});
    page.Timerbg = timer;
    auto& texts = holder.add<UpdateLives>();
    texts.TimerTexts = {wait.object()};

    Object& note = ui::panel(set, "Watchvider", {2.15f, -1.25f, 0}, {2.7f, 0.62f}, ui::panels::inset).object();
    // The interval is fixed wording, not read from a value, so it has to be kept in step by hand.
    ui::label(note, "Text", {0, 0, -0.01f}, "+1 EVERY 15 MIN", {.font = Font::title, .size = 0.32f, .max_width = 2.5f});
    page.Watchvider = note;
    page.Closebtn = ui::icon_button(set, "Energyclose", {3.4f, 1.65f, -0.02f}, 0.66f, "close", ui::panels::raised);
    // Done last, once the tree is complete, so that it reaches every part; the camera shows no
    // other layer.
    holder.set_tree_layer(layer::menu_popups);
}
