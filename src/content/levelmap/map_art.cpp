/*
 * Draws the map's pictures by composing SVG text and passing it to pictures::from_svg. Shapes
 * paint in the order they are written, so later ones cover earlier ones. Nothing is cached here:
 * each call builds its picture anew, so a caller that needs one often should keep it.
 */
#include "content/levelmap/map_art.h"

#include <fmt/core.h>

#include "content/ui/palette.h"
#include "content/ui/widgets.h"

namespace {

constexpr const char* svg_head = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">)svg";

// Only the head goes through the formatter. The body is appended as it stands, so braces in it
// need no escaping.
std::string svg(int width, int height, std::string_view body) {
    return fmt::format(fmt::runtime(svg_head), width, height) + std::string(body) + "</svg>";
}

}  // namespace

// The shadow sits 4 right and 8 down from the disc; with radius 68 around 84 it ends at 152,
// exactly the picture's lower edge.
Picture level_icon(bool open) {
    constexpr std::string_view padlock =
        R"svg(<g transform="translate(118 112) scale(.85)" fill="#9fb0c2"><circle r="30" fill="#151d26"/>)svg"
        R"svg(<path d="M-10 -4V-11C-10 -18 -6 -22 0 -22C6 -22 10 -18 10 -11V-4H5V-11C5 -15 3 -17 0 -17C-3 -17 -5 -15 -5 -11V-4Z"/>)svg"
        R"svg(<rect x="-15" y="-4" width="30" height="22" rx="4"/></g>)svg";
    const std::string face =
        open
            ? R"svg(<radialGradient id="face" cx=".4" cy=".35" r=".7"><stop offset="0" stop-color="#ffd27a"/>)svg"
              R"svg(<stop offset=".6" stop-color="#ffb02e"/><stop offset="1" stop-color="#d9820f"/></radialGradient>)svg"
              R"svg(<circle cx="80" cy="84" r="68" fill="#000" fill-opacity=".35"/>)svg"
              R"svg(<circle cx="76" cy="76" r="68" fill="#151d26"/><circle cx="76" cy="76" r="60" fill="url(#face)"/>)svg"
              R"svg(<circle cx="76" cy="76" r="46" fill="none" stroke="#fff" stroke-opacity=".35" stroke-width="4"/>)svg"
            : R"svg(<circle cx="80" cy="84" r="68" fill="#000" fill-opacity=".35"/>)svg"
              R"svg(<circle cx="76" cy="76" r="68" fill="#0c1117"/><circle cx="76" cy="76" r="60" fill="#35455a"/>)svg"
              R"svg(<circle cx="76" cy="76" r="46" fill="none" stroke="#5b6f86" stroke-width="4"/>)svg";
    // The padlock is added last so that it lies over the face, and only on a closed level.
    return pictures::from_svg(svg(152, 152, face + (open ? std::string() : std::string(padlock))));
}

// The gradient is clear up to 55% of the radius, strongest at 80% and clear again at the rim,
// which leaves a hollow ring. It stretches with the ellipse it fills.
Picture selection_ring() {
    return pictures::from_svg(svg(
        300, 120,
        R"svg(<radialGradient id="glow"><stop offset=".55" stop-color="#ffb02e" stop-opacity="0"/>)svg"
        R"svg(<stop offset=".8" stop-color="#ffb02e" stop-opacity=".9"/><stop offset="1" stop-color="#ffb02e" stop-opacity="0"/>)svg"
        R"svg(</radialGradient><ellipse cx="150" cy="60" rx="148" ry="58" fill="url(#glow)"/>)svg"));
}

Picture pulse_ring() {
    return pictures::from_svg(
        svg(200, 200, R"svg(<circle cx="100" cy="100" r="90" fill="none" stroke="#ffd27a" stroke-width="10"/>)svg"));
}

// Drawn at 100 pixels a unit for lines of 24 by 0.08 and 0.06 by 16 on the map; another ratio
// would make the dots oval. Along x the centres run from 20 to 2380, half a step from each end.
Picture dotted_line(bool along_x) {
    const std::string dots = R"svg(<g fill="#ffb02e" fill-opacity=".55">)svg" + [&] {
        std::string all;
        for (int dot = 0; dot < 60; ++dot)
            all += along_x ? fmt::format(R"svg(<circle cx="{}" cy="4" r="3"/>)svg", 20 + 40 * dot)
                           : fmt::format(R"svg(<circle cx="3" cy="{}" r="3"/>)svg", 14 + 27 * dot);
        return all;
    }() + "</g>";
    return pictures::from_svg(along_x ? svg(2400, 8, dots) : svg(6, 1600, dots));
}

// Matches the map's 1.6 by 12 glint at the same 100 pixels a unit, and fades to nothing at both
// sides so that no edge shows.
Picture glint_bar() {
    return pictures::from_svg(svg(
        160, 1200,
        R"svg(<linearGradient id="band" x1="0" x2="1"><stop offset="0" stop-color="#fff" stop-opacity="0"/>)svg"
        R"svg(<stop offset=".5" stop-color="#fff" stop-opacity=".14"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>)svg"
        R"svg(</linearGradient><rect width="160" height="1200" fill="url(#band)"/>)svg"));
}

// Sizes come in map units and are drawn at 100 pixels each, so the whole picture stands for 20 by
// 10 units and has to be shown at that size for the window and panels to fit.
Picture briefing_backdrop(float window_radius, Vec2 panel_size, float panel_gap) {
    constexpr float units = 100;
    const Vec2 screen{2000, 1000};  // wider than any screen, with the window at its middle
    const Vec2 middle = screen / 2.0f;
    const float r = window_radius * units;
    // Rectangle and circle form one path, and the even-odd rule leaves the doubly enclosed circle
    // unfilled: that is the window. The circle takes two half arcs, because an arc that ends where
    // it starts draws nothing. A radius of 2 goes from x 800 to 1200 and back.
    std::string body = fmt::format(
        R"svg(<path fill-rule="evenodd" {} d="M0 0H{}V{}H0Z M{} {}a{} {} 0 1 0 {} 0a{} {} 0 1 0 {} 0Z"/>)svg",
        ui::svg_paint("fill", palette::night.with_alpha(0.72f)), screen.x, screen.y, middle.x - r, middle.y, r, r,
        2 * r, r, r, -2 * r);
    body += fmt::format(R"svg(<circle cx="{}" cy="{}" r="{}" fill="none" {} stroke-width="8"/>)svg", middle.x, middle.y,
                        r, ui::svg_paint("stroke", palette::amber));
    body += fmt::format(R"svg(<circle cx="{}" cy="{}" r="{}" fill="none" {} stroke-width="3"/>)svg", middle.x, middle.y,
                        r + 14, ui::svg_paint("stroke", palette::amber.with_alpha(0.5f)));
    const Vec2 size = panel_size * units;
    for (const float side : {-1.0f, 1.0f}) {
        // This is the panel's left edge, so the left panel also takes off its own width. A gap of
        // 2.5 and a width of 4 give 350 to 750 on the left and 1250 to 1650 on the right.
        const float x = side < 0 ? middle.x - panel_gap * units - size.x : middle.x + panel_gap * units;
        const float y = middle.y - size.y / 2;
        constexpr float cut = 22;
        // The outline cuts off the top left and bottom right corners by 22 pixels; y grows
        // downwards here.
        body += fmt::format(R"svg(<path {} {} stroke-width="3" d="M{} {}L{} {}H{}V{}L{} {}H{}Z"/>)svg",
                            ui::svg_paint("fill", palette::slate.with_alpha(0.97f)),
                            ui::svg_paint("stroke", palette::slate_light), x, y + cut, x + cut, y, x + size.x,
                            y + size.y - cut, x + size.x - cut, y + size.y, x);
        // The strip starts where the cut corner ends and stops equally short on the right, which
        // keeps it centred.
        body += fmt::format(R"svg(<rect x="{}" y="{}" width="{}" height="6" {}/>)svg", x + cut, y, size.x - 2 * cut,
                            ui::svg_paint("fill", palette::amber));
    }
    return pictures::from_svg(svg(static_cast<int>(screen.x), static_cast<int>(screen.y), body));
}
