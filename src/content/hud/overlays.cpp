/*
 * Builds what lies over the view during a mission: blood, a dark screen, a headshot banner and a
 * completion message. The pictures are made once as SVG, and references to the finished objects go
 * into the UIcontrol passed in. Everything starts out unseen, in one of three ways: zero alpha,
 * zero width or an inactive object. Code that shows a part has to undo the one that applies to it.
 */
#include <fmt/core.h>

#include "content/hud/hud_parts.h"
#include "content/ui/widgets.h"
#include "flow/game_layers.h"
#include "platform/random.h"
#include "presentation/lifetimes.h"

namespace hud {
namespace {

/// A square that is clear in the middle and red from `clear` (0 to 1) outwards.
Picture red_edges(float clear, const std::string& marks = "") {
    // The marks follow the gradient in the SVG, so they are painted over it. The path overshoots
    // the picture by 4 units on each side, which keeps its own edge out of sight.
    return pictures::from_svg(fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256">)svg"
        R"svg(<radialGradient id="red" gradientUnits="userSpaceOnUse" cx="128" cy="128" r="128">)svg"
        R"svg(<stop offset="{}" stop-color="#e01008" stop-opacity="0"/><stop offset="1" stop-color="#c00000"/>)svg"
        R"svg(</radialGradient><path d="M-4 -4H260V260H-4Z" fill="url(#red)"/>{}</svg>)svg",
        clear, marks));
}

// Scatters 14 splashes of 8 drops at 48 to 95 units from the middle, so the centre of the view
// stays clear. Within a splash the drops stray further and shrink: drop 0 sits on the splash's
// middle with radius 5, drop 7 has a spread factor of 14 and radius 0.625.
Picture spatter_picture() {
    Random scatter(7);
    std::string drops;
    for (int splash = 0; splash < 14; ++splash) {
        const float angle = scatter.real(0, 2 * pi);
        const Vec2 middle = Vec2(128) + Vec2(std::cos(angle), std::sin(angle)) * scatter.real(48, 95);
        for (int drop = 0; drop < 8; ++drop) {
            const Vec2 at = middle + Vec2(scatter.in_sphere()) * (2.0f * drop);
            drops += fmt::format(R"(<circle cx="{}" cy="{}" r="{}" fill="#a30505"/>)", at.x, at.y, 5.0f / (1 + drop));
        }
    }
    return red_edges(0.3f, drops);
}

// Changes alpha and leaves the colour alone, so a later fade needs to touch nothing else.
Object& transparent(Drawable& drawn) {
    drawn.color.a = 0;
    return drawn.object();
}

void add_headshot_banner(UIcontrol& hud) {
    Object& banner = hud.object().add_child("Headshotbanner", {0, 0, -105});
    banner.layer = layer::enemy_overlay;
    // The banner opens the text to an x scale of 0.1 and the picture to 0.7.
    hud.Headshottextobj = ui::label(banner, "Headshottext", {0, -1.7f, 0}, "Headshot",
                                    {.font = Font::title, .size = 8.5f, .color = palette::amber, .shadow = true})
                              .object();
    // Zero width hides the text while the object stays active. The y scale already has the 0.1
    // that x opens to, which brings the size of 8.5 down to 0.85.
    hud.Headshottextobj->set_local_scale({0, 0.1f, 1});
    hud.Headshotimage = ui::disc(banner, "Headshotimage", {0, 5.25f, 0}, 2,
                                 {palette::red, palette::red.shaded(0.6f), palette::white, 0, 0.07f})
                            .object();
    ui::icon(*hud.Headshotimage, "skull", {0, 0, -0.01f}, 1.25f);
    hud.Headshotimage->set_local_scale({0, 0.7f, 1});
}

}  // namespace

void add_overlays(UIcontrol& hud) {
    Object& root = hud.object();
    // Square, because every hit turns it by a quarter.
    const Vec2 square{2 * half_width()};
    hud.Bloodimage = transparent(ui::image(root, "Bloodimage", {0, 0, 4}, square, spatter_picture()));
    hud.Bloodlevellow =
        transparent(ui::image(root, "Bloodlevellow", {0, 0, 5}, {square.x, 2 * half_height}, red_edges(0.25f)));

    hud.Alphascreen = transparent(ui::rectangle(root, "Alphascreen", {0, 0, depth::flash}, square, rgb(0x000000)));
    // Switched off before Makealpha is added, so the component joins an object that is already
    // inactive.
    hud.Alphascreen->set_active(false);
    hud.Alphascreen->add<Makealpha>();

    add_headshot_banner(hud);
    hud.Levelcompletetext = ui::label(root, "Levelcompletetext", {0, 2, -105}, "MISSION COMPLETE",
                                      {.font = Font::title, .size = 1, .shadow = true});
    hud.Levelcompletetext->object().set_active(false);
}

}  // namespace hud
