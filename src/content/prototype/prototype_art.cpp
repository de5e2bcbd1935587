/*
 * Composes the prototype's screen pictures as SVG text and turns them into pictures. Buttons wrap
 * a glyph read from the resources, the sight is computed from the screen's shape, and the pointer
 * is fixed text.
 */
#include "content/prototype/prototype_art.h"

#include <fmt/core.h>

#include "platform/device/resources.h"

namespace prototype_art {

namespace {

/// The drawing inside a built-in glyph's outer element.
std::string inside_of(std::string_view glyph) {
    // A glyph that cannot be read becomes empty text, fails the test below and leaves a button
    // with a bare disc.
    const std::string svg = resources::read(fmt::format("art/{}.svg", glyph)).value_or("");
    // The first closing bracket is taken as the end of the outer tag, so a glyph file must start
    // with that tag, without a declaration or comment ahead of it.
    const std::size_t open = svg.find('>'), close = svg.rfind("</svg>");
    // The order is tested too, because the unsigned length below would wrap round if the end came
    // first.
    if (open == std::string::npos || close == std::string::npos || close < open) return {};
    return svg.substr(open + 1, close - open - 1);
}

}  // namespace

Picture button(std::string_view glyph, float turn) {
    // The glyph is turned about its own middle at 32, 32 and then moved by 32, which puts that
    // middle on the disc's centre at 64, 64 whatever the turn. The longer raw-string delimiter is
    // needed because the text itself holds a bracket followed by a quote.
    return pictures::from_svg(fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128">)"
        R"(<circle cx="64" cy="64" r="60" fill="#0c1117" fill-opacity="0.62" stroke="#f2b233" stroke-width="5"/>)"
        R"svg(<g fill="#fff" transform="translate(32 32) rotate({} 32 32)">{}</g></svg>)svg",
        turn, inside_of(glyph)));
}

Picture sniper_sight(float aspect) {
    // Drawn for the screen's shape, so that the lens stays round when the picture covers the screen.
    const float w = 900 * aspect, h = 900, x = w / 2, y = h / 2, r = 390;
    // At 16:9 the picture is 1600 by 900 and the lens spans 410 to 1190 across and 60 to 840 down.
    // Two half arcs form the circle, and the even-odd rule makes it a hole in the dark rectangle.
    // The cross stops 40 short of the centre on each side, leaving room for the dot.
    return pictures::from_svg(
        fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">)svg"
                    R"svg(<path fill="#050608" fill-rule="evenodd" d="M0 0H{0}V{1}H0Z)svg"
                    R"svg(M{4} {3}A{6} {6} 0 1 0 {5} {3}A{6} {6} 0 1 0 {4} {3}Z"/>)svg"
                    R"svg(<circle cx="{2}" cy="{3}" r="{6}" fill="none" stroke="#1b1f24" stroke-width="18"/>)svg"
                    R"svg(<path stroke="#050608" stroke-width="3" fill="none")svg"
                    R"svg( d="M{4} {3}H{7}M{8} {3}H{5}M{2} {9}V{10}M{2} {11}V{12}"/>)svg"
                    R"svg(<circle cx="{2}" cy="{3}" r="3" fill="#d8382c"/></svg>)svg",
                    w, h, x, y, x - r, x + r, r, x - 40, x + 40, y - r, y - 40, y + 40, y + r));
}

Picture pointer() {
    // The same shapes are drawn twice, 7 wide in dark and then 3 wide in white, so a dark edge of
    // 2 on either side keeps the pointer visible on bright ground.
    return pictures::from_svg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" fill="none" stroke-linecap="round">)"
        R"(<g stroke="#0c1117" stroke-width="7"><circle cx="32" cy="32" r="17"/>)"
        R"(<path d="M32 4V18M32 46V60M4 32H18M46 32H60"/></g>)"
        R"(<g stroke="#fff" stroke-width="3"><circle cx="32" cy="32" r="17"/>)"
        R"(<path d="M32 4V18M32 46V60M4 32H18M46 32H60"/></g><circle cx="32" cy="32" r="2.5" fill="#d8382c"/></svg>)");
}

}  // namespace prototype_art
