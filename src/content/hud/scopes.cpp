/*
 * Builds the scope views, one for each row of a table of sights. A view is an SVG lens with the
 * reticle drawn in it, flanked by two rectangles that darken the rest of the screen. add_scopes
 * hangs them under one crosshair object and fills the list of its Checkscopes component in table
 * order, so that a weapon number is also an index into that list.
 */
#include <fmt/core.h>

#include "content/hud/hud_parts.h"
#include "content/ui/widgets.h"
#include "player/weaponmanager.h"

namespace hud {
namespace {

// The reticles, drawn about the origin of a square 1000 wide. "{0}" is the lit colour.

constexpr std::string_view ring_dot =
    R"(<circle r="46" fill="none" stroke="{0}" stroke-width="3.5"/><circle r="5" fill="{0}"/>)"
    R"(<path d="M-46 0H-66M46 0H66M0 46V66M0 -46V-66" stroke="{0}" stroke-width="3.5"/>)";
// The tip of the chevron lies on the origin, which makes it the point of aim; y runs downwards in
// SVG, so the arms hang below it.
constexpr std::string_view chevron =
    R"(<path d="M-20 24L0 0L20 24" fill="none" stroke="{0}" stroke-width="4.5"/>)"
    R"(<path d="M-170 0H-50M50 0H170M0 44V170M-22 80H22M-15 116H15M-9 150H9" stroke="#0c1117" stroke-width="3"/>)";
constexpr std::string_view duplex =
    R"(<path d="M-470 0H-8M8 0H470M0 -470V-8M0 8V470" stroke="#05080b" stroke-width="2"/>)"
    R"(<path d="M-470 0H-190M190 0H470M0 -470V-190M0 190V470" stroke="#05080b" stroke-width="9"/>)"
    R"(<path d="M-140 -7V7M-95 -7V7M-50 -7V7M50 -7V7M95 -7V7M140 -7V7M-7 50H7M-7 95H7M-7 140H7M-7 -50H7M-7 -95H7)"
    R"(M-7 -140H7" stroke="#05080b" stroke-width="2.5"/><circle r="3.5" fill="{0}"/>)";
// The rungs widen by 16 on each side for every 50 further down: half widths of 20, 36, 52 and 68
// at 60, 110, 160 and 210.
constexpr std::string_view ladder =
    R"(<path d="M-470 0H-22M22 0H470M0 -470V-22M0 22V470M-20 60H20M-36 110H36M-52 160H52M-68 210H68" )"
    R"(stroke="#05080b" stroke-width="2"/><path d="M-470 0H-270M270 0H470M0 270V470" stroke="#05080b" )"
    R"(stroke-width="11"/><circle r="22" fill="none" stroke="{0}" stroke-width="2"/><circle r="3.5" fill="{0}"/>)";

// `reticle` is a format template, and `lit` is the SVG colour put in for each of its "{0}" marks.
struct Sight {
    std::string_view reticle;
    const char* lit;
    float surround;  ///< how much of the view outside the lens is hidden
};

constexpr const char *red = "#ff4034", *green = "#5dff7a", *amber = "#ffb02e";
/// By weapon number, from 1.
constexpr Sight sights[] = {
    {ring_dot, red, 0.55f},   {chevron, amber, 0.55f}, {ring_dot, green, 0.55f}, {chevron, red, 0.55f},
    {ring_dot, amber, 0.55f}, {chevron, green, 0.55f}, {duplex, red, 0.94f},     {ladder, red, 0.94f},
    {duplex, green, 0.94f},   {ladder, amber, 0.94f},  {duplex, amber, 0.94f},   {ladder, green, 0.94f},
};

// Formats twice: the colour goes into the reticle, then the result goes into the lens. The
// template arrives in a parameter and can't be checked at compile time, hence fmt::runtime; a bad
// placeholder throws when the hud is built. The even-odd path is a square with a hole of radius
// 470, so it shades just the outside. The dark ring of radius 474 and width 22 covers 463 to 485
// and hides the edge of that hole.
Picture lens_picture(const Sight& sight) {
    return pictures::from_svg(fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="1000" height="1000"><g transform="translate(500 500)">)svg"
        R"svg(<radialGradient id="rim" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="470">)svg"
        R"svg(<stop offset="0.78" stop-color="#0c1117" stop-opacity="0"/>)svg"
        R"svg(<stop offset="1" stop-color="#0c1117" stop-opacity="0.6"/></radialGradient>)svg"
        R"svg(<circle r="470" fill="url(#rim)"/>{}<path fill-rule="evenodd" {} )svg"
        R"svg(d="M-510 -510H510V510H-510ZM-470 0A470 470 0 0 0 470 0A470 470 0 0 0 -470 0Z"/>)svg"
        R"svg(<circle r="474" fill="none" stroke="#05080b" stroke-width="22"/>)svg"
        R"svg(<circle r="486" fill="none" stroke="#35455a" stroke-width="3"/></g></svg>)svg",
        fmt::format(fmt::runtime(sight.reticle), sight.lit),
        ui::svg_paint("fill", palette::night.with_alpha(sight.surround))));
}

}  // namespace

void add_scopes(UIcontrol& hud) {
    // Starts 100 units to the side, away from the middle of the view.
    Object& crosshair = hud.object().add_child("Crosshair", {100, 0, 10});
    hud.Crosshairimage = crosshair;
    auto& scopes = crosshair.add<Checkscopes>().Scopes;
    // An empty object takes index 0, so that weapon 1 finds its scope at index 1.
    scopes.push_back(crosshair.add_child("Scope0"));
    constexpr Vec2 lens{2 * half_height};
    for (const Sight& sight : sights) {
        // The count is read before the push, so the name carries the index the scope is about to
        // get: the first is "Scope1".
        Object& scope =
            ui::image(crosshair, fmt::format("Scope{}", scopes.count()), {}, lens, lens_picture(sight)).object();
        // The lens is as wide as the view is high. A rectangle of the same size, one lens width to
        // either side, meets its edge without a gap: for a lens 10 wide the right one runs from 5
        // to 15. It has the same opacity as the picture's surround, so the two read as one.
        for (float side : {-1.0f, 1.0f})
            ui::rectangle(scope, "Surround", {side * lens.x, 0, 0}, lens, palette::night.with_alpha(sight.surround));
        scopes.push_back(scope);
    }
}

}  // namespace hud
