/*
 * Paints the ground of the level map as SVG text and turns it into pictures. A Canvas gathers
 * shapes in map units, a painter for the theme lays the ground first and its props after, and a
 * Scatter keeps the random props clear of the route. Later shapes cover earlier ones, so the order
 * of calls is the order of depth, and terrain_tile draws the route last. Canvas, painter and
 * Scatter share one Random, so an added or removed draw changes what comes after it in that
 * picture.
 */
#include "content/levelmap/map_terrain.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "content/levelmap/map_layout.h"
#include "content/ui/palette.h"
#include "platform/random.h"

namespace {

using namespace map_layout;

constexpr float svg_units = 100;  // to one unit of the map

/// SVG drawn in map units: x to the right and y up, from the rectangle's bottom left.
class Canvas {
public:
    // Keeps the top edge instead of the bottom, because SVG counts y downwards from the top.
    Canvas(float left, float bottom, Vec2 size) : left_(left), top_(bottom + size.y), size_(size) {}

    // `at` is the centre of the rectangle, while SVG wants its corner, hence half the size (50 of
    // the 100 units) taken off. A positive angle turns anticlockwise as in the map; SVG turns the
    // other way, so the sign is flipped.
    void rect(Vec2 at, Vec2 size, std::string_view fill, float angle = 0) {
        const Vec2 p = point(at);
        svg_ += fmt::format(R"svg(<rect x="{:.0f}" y="{:.0f}" width="{:.0f}" height="{:.0f}" fill="{}")svg",
                            p.x - size.x * 50, p.y - size.y * 50, size.x * svg_units, size.y * svg_units, fill);
        if (angle != 0) svg_ += fmt::format(R"svg( transform="rotate({:.0f} {:.0f} {:.0f})")svg", -angle, p.x, p.y);
        svg_ += "/>";
    }
    void circle(Vec2 at, float radius, std::string_view fill) {
        const Vec2 p = point(at);
        svg_ += fmt::format(R"svg(<circle cx="{:.0f}" cy="{:.0f}" r="{:.0f}" fill="{}"/>)svg", p.x, p.y,
                            radius * svg_units, fill);
    }
    // `radii` are half the width and half the height, unlike the full size that rect takes.
    void ellipse(Vec2 at, Vec2 radii, std::string_view fill) {
        const Vec2 p = point(at);
        svg_ += fmt::format(R"svg(<ellipse cx="{:.0f}" cy="{:.0f}" rx="{:.0f}" ry="{:.0f}" fill="{}"/>)svg", p.x, p.y,
                            radii.x * svg_units, radii.y * svg_units, fill);
    }
    /// A line through points, smoothed by curves through the midpoints.
    void line(const std::vector<Vec2>& points, std::string_view style) {
        // One point makes no line, and the code below needs a first and a last one.
        if (points.size() < 2) return;
        std::string d = fmt::format("M{:.0f} {:.0f}", point(points[0]).x, point(points[0]).y);
        // Inner points are the control points of the curves, which end halfway to the next point,
        // so the line bends near a corner instead of passing through it. For A, B, C it starts at
        // A, curves by B to the middle of B and C, then runs straight to C. Two points skip the
        // loop and give one straight line.
        for (std::size_t i = 1; i + 1 < points.size(); ++i) {
            const Vec2 corner = point(points[i]);
            const Vec2 middle = (corner + point(points[i + 1])) / 2.0f;
            d += fmt::format("Q{:.0f} {:.0f} {:.0f} {:.0f}", corner.x, corner.y, middle.x, middle.y);
        }
        d += fmt::format("L{:.0f} {:.0f}", point(points.back()).x, point(points.back()).y);
        svg_ += fmt::format(R"svg(<path d="{}" fill="none" stroke-linecap="round" stroke-linejoin="round" {}/>)svg", d,
                            style);
    }
    void polygon(const std::vector<Vec2>& points, std::string_view fill) {
        std::string list;
        for (Vec2 corner : points) list += fmt::format("{:.0f},{:.0f} ", point(corner).x, point(corner).y);
        svg_ += fmt::format(R"svg(<polygon points="{}" fill="{}"/>)svg", list, fill);
    }
    /// A strip across the whole width, a little wider so that no edge shows.
    void band(float y, float height, std::string_view fill) {
        // `y` is the middle of the strip. The extra unit of width puts half a unit beyond each
        // side.
        rect({(left() + right()) / 2, y}, {right() - left() + 1, height}, fill);
    }
    void raw(std::string_view text) { svg_ += text; }

    float left() const { return left_; }
    float right() const { return left_ + size_.x; }
    float bottom() const { return top_ - size_.y; }
    float top() const { return top_; }

    // Wraps the shapes gathered so far, with `defs` ahead of them. The size is 100 pixels to a map
    // unit, so a canvas of 3.4 by 1.9 gives 340 by 190.
    std::string finish(std::string_view defs = "") const {
        return fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{:.0f}" height="{:.0f}">{}{}</svg>)svg",
                           size_.x * svg_units, size_.y * svg_units, defs, svg_);
    }

private:
    // Maps the top left of the canvas to 0, 0. With left 2 and top 4, the map point 3, 3.5 becomes
    // 100, 50.
    Vec2 point(Vec2 at) const { return {(at.x - left_) * svg_units, (top_ - at.y) * svg_units}; }

    float left_, top_;
    Vec2 size_;
    std::string svg_;
};

/// Places props at random, away from the route, which must stay readable.
class Scatter {
public:
    // The canvas and the random source are held by reference and must outlive the scatter. An
    // empty `route_y` means that there is no route to avoid.
    Scatter(Canvas& canvas, Random& random, std::function<float(float)> route_y)
        : canvas_(canvas), random_(random), route_y_(std::move(route_y)) {}

    /// Calls `draw` at up to `count` free places at least `clearance` from the route, and above `lowest`.
    void place(int count, float clearance, const std::function<void(Vec2)>& draw, float lowest = -10) {
        // Refused places use up tries, so the loop ends even where the route leaves little room:
        // 26 props get at most 104 tries, and fewer than 26 may be drawn. Props aren't checked
        // against each other and may overlap.
        for (int tries = 0; tries < count * 4 && count > 0; ++tries) {
            // Places reach half a unit past both sides, so some props are cut by the edge of the
            // picture.
            const Vec2 at{random_.real(canvas_.left() - 0.5f, canvas_.right() + 0.5f),
                          random_.real(std::max(lowest, canvas_.bottom()), canvas_.top())};
            // The distance is measured straight up or down from the prop's centre, so a painter's
            // clearance has to allow for the prop's own half height.
            if (route_y_ && std::abs(at.y - route_y_(at.x)) < clearance) continue;
            draw(at);
            --count;
        }
    }

private:
    Canvas& canvas_;
    Random& random_;
    std::function<float(float)> route_y_;
};

// The list must not be empty, and the index relies on integer() leaving out its upper bound. The
// returned pointer is to a string literal, so it outlives the list.
const char* pick(Random& random, std::initializer_list<const char*> colours) {
    return colours.begin()[random.integer(0, static_cast<int>(colours.size()))];
}

// Water lies below `shore` and the yard above it. The water band is 5 high and centred 2.5 below
// the shore, so its top edge falls exactly on it.
void paint_shipyard(Canvas& c, Random& r, Scatter& s) {
    c.band((c.bottom() + c.top()) / 2, 10, "#8f9aa1");
    const float shore = -2.9f;
    c.band(shore - 2.5f, 5, "#2f7694");
    c.band(shore + 0.06f, 0.14f, "#5f6a72");
    for (int wave = 0; wave < 14; ++wave) {
        // The waves need a canvas whose bottom is below -3.3, or the range for y turns round.
        const Vec2 at{r.real(c.left(), c.right()), r.real(c.bottom(), shore - 0.4f)};
        c.rect(at, {r.real(0.4f, 0.9f), 0.05f}, "#6fb2c9");
    }
    if (r.chance(0.6f)) {  // a hull at the quay
        const float x = r.real(c.left() + 2, c.right() - 3);
        c.polygon({{x, shore - 0.3f},
                   {x + 3.6f, shore - 0.3f},
                   {x + 4.3f, shore - 0.75f},
                   {x + 3.6f, shore - 1.2f},
                   {x, shore - 1.2f}},
                  "#3b4652");
        c.rect({x + 1.2f, shore - 0.75f}, {1.2f, 0.5f}, "#e7ecef");
    }
    // Lanes lie at -2, -0.5, 1 and 2.5, under the containers drawn next.
    for (int lane = 0; lane < 4; ++lane) c.rect({(c.left() + c.right()) / 2, -2 + 1.5f * lane}, {13, 0.05f}, "#c9b54a");
    // Containers stay on land: the lowest centre is -2.5, and half a height of 0.19 brings the
    // edge to -2.69, still above the quay line, which ends at -2.77.
    s.place(
        26, 0.75f,
        [&](Vec2 at) {
            const char* colour = pick(r, {"#c0452f", "#2f6db0", "#3f8a4a", "#d98a2b", "#7a8b99"});
            c.rect(at + Vec2(0.05f, -0.05f), {0.9f, 0.38f}, "#00000033");
            c.rect(at, {0.9f, 0.38f}, colour);
            c.rect(at, {0.82f, 0.04f}, "#ffffff30");
        },
        shore + 0.4f);
    // The cranes may reach over the water: from the lowest centre, -2.3, their legs go down 0.9 to
    // -3.2, past the shore at -2.9.
    s.place(
        2, 0.9f,
        [&](Vec2 at) {  // gantry cranes seen from above
            c.rect(at + Vec2(-0.7f, 0), {0.12f, 1.8f}, "#e0b227");
            c.rect(at + Vec2(0.7f, 0), {0.12f, 1.8f}, "#e0b227");
            c.rect(at, {1.6f, 0.22f}, "#f2c53a");
        },
        shore + 0.6f);
}

void paint_desert(Canvas& c, Random& r, Scatter& s) {
    c.band(0, 10, "#d8b376");
    for (int dune = 0; dune < 8; ++dune)
        c.ellipse({r.real(c.left(), c.right()), r.real(-4, 4)}, {r.real(0.8f, 1.8f), r.real(0.3f, 0.6f)}, "#e4c58e");
    c.band(2.7f, 0.42f, "#7d6c57");
    for (float x = c.left(); x < c.right(); x += 0.8f) c.rect({x, 2.7f}, {0.36f, 0.05f}, "#e9dcb8");
    // The tallest house is 0.9, so with a clearance of 0.7 its edge stays about 0.25 from the
    // route at its centre.
    s.place(22, 0.7f, [&](Vec2 at) {
        const Vec2 size{r.real(0.5f, 1.0f), r.real(0.5f, 0.9f)};
        // Shadows here and in the other painters are drawn before the thing that casts them and
        // moved down and to the right, as if lit from the top left.
        c.rect(at + Vec2(0.09f, -0.09f), size, "#a98b5a");
        c.rect(at, size, pick(r, {"#ead6ad", "#e2c89a", "#f0e0c0"}));
        c.rect(at + size * Vec2(0.2f, 0.2f), {0.14f, 0.14f}, "#b59b6e");
    });
    s.place(8, 0.6f, [&](Vec2 at) {  // market awnings
        const char* colour = pick(r, {"#c4513a", "#2f7fa5", "#d99a2b"});
        for (int stripe = 0; stripe < 3; ++stripe)
            c.rect(at + Vec2(0.14f * stripe, 0), {0.08f, 0.34f}, stripe % 2 ? "#f3ead6" : colour);
    });
    s.place(5, 0.5f, [&](Vec2 at) { c.circle(at, 0.16f, "#6f8a3a"); });
}

void paint_mountain(Canvas& c, Random& r, Scatter& s) {
    c.band(0, 10, "#e6edf2");
    for (int rock = 0; rock < 7; ++rock) {
        const Vec2 at{r.real(c.left(), c.right()), r.real(-4, 4)};
        c.polygon({at, at + Vec2(0.9f, 0.5f), at + Vec2(1.6f, -0.1f), at + Vec2(0.7f, -0.45f)}, "#a5b3bf");
    }
    s.place(3, 0.9f, [&](Vec2 at) {  // hangars with ribbed roofs
        c.rect(at + Vec2(0.08f, -0.08f), {1.5f, 0.8f}, "#8a96a1");
        c.rect(at, {1.5f, 0.8f}, "#66737f");
        // Seven ribs from -0.6 to 0.6, inside a roof that reaches 0.75 to each side.
        for (int rib = -3; rib <= 3; ++rib) c.rect(at + Vec2(0.2f * rib, 0), {0.03f, 0.8f}, "#7f8c98");
    });
    s.place(4, 0.6f, [&](Vec2 at) {  // watchtowers
        c.rect(at, {0.3f, 0.3f}, "#5b4a3a");
        c.rect(at, {0.2f, 0.2f}, "#8a7158");
    });
    s.place(36, 0.55f, [&](Vec2 at) {
        const float size = r.real(0.16f, 0.3f);
        c.circle(at + Vec2(0.04f, -0.04f), size, "#b9c6d0");
        c.circle(at, size, pick(r, {"#2f5a46", "#3a6b52", "#2a4f3f"}));
        c.circle(at + Vec2(-0.04f, 0.04f), size * 0.45f, "#f4f8fa");
    });
    const float fence = r.real(-3.5f, 3.5f);
    for (float x = c.left(); x < c.right(); x += 0.3f) c.rect({x, fence}, {0.16f, 0.03f}, "#6b7580");
}

void paint_city(Canvas& c, Random& r, Scatter& s) {
    c.band(0, 10, "#1e2236");
    // Blocks stand at least 1.3 apart across and 1.2 up, and are at most 1.2 wide and 1.1 high, so
    // a gap of 0.1 or more is left as a street. They take no notice of the route, which is painted
    // over them.
    for (float x = c.left() - 0.5f; x < c.right() + 0.5f; x += r.real(1.3f, 2.0f))
        for (float y = -4.4f; y < 4.4f; y += r.real(1.2f, 1.8f)) {
            const Vec2 size{r.real(0.9f, 1.2f), r.real(0.8f, 1.1f)};
            c.rect({x, y}, size, pick(r, {"#3a4163", "#434b70", "#333a58"}));
            c.rect({x, y + size.y / 2 - 0.04f}, {size.x, 0.08f}, "#545d86");
            // The last window ends 0.87 from the left wall, so three fit even the narrowest block
            // of 0.9.
            for (int window = 0; window < 3; ++window)
                if (r.chance(0.55f))
                    c.rect({x - size.x / 2 + 0.2f + 0.3f * window, y - size.y / 2 + 0.05f}, {0.14f, 0.06f}, "#ffcf6a");
        }
    s.place(12, 0.55f, [&](Vec2 at) {  // water tanks
        c.circle(at + Vec2(0.05f, -0.05f), 0.2f, "#14172a");
        c.circle(at, 0.2f, "#8a6d55");
        c.circle(at, 0.12f, "#a5876c");
    });
    s.place(16, 0.5f, [&](Vec2 at) { c.rect(at, {0.18f, 0.18f}, "#8d95ad"); });
    for (int lamp = 0; lamp < 10; ++lamp) c.circle({r.real(c.left(), c.right()), r.real(-4, 4)}, 0.05f, "#ffd98a");
}

void paint_jungle(Canvas& c, Random& r, Scatter& s) {
    c.band(0, 10, "#2b5a32");
    const float river = r.real(-3.4f, -2.6f);
    // The ends lie a unit outside the canvas, which hides the round caps. Stroke widths are in SVG
    // units: 55 is 0.55 of the map.
    c.line({{c.left() - 1, river},
            {c.left() + 3, river + 0.6f},
            {c.left() + 7, river - 0.4f},
            {c.right() + 1, river + 0.3f}},
           R"svg(stroke="#3b8594" stroke-width="55")svg");
    s.place(4, 0.8f, [&](Vec2 at) {  // huts with thatched roofs
        c.rect(at + Vec2(0.07f, -0.07f), {0.7f, 0.55f}, "#1c3a20");
        c.rect(at, {0.7f, 0.55f}, "#a07d4c");
        c.rect(at, {0.7f, 0.06f}, "#7d5f38");
    });
    // The widest crowns, 0.55, can just reach the route at this clearance; the route is painted
    // later and stays on top.
    s.place(50, 0.5f, [&](Vec2 at) {
        const float size = r.real(0.25f, 0.55f);
        c.circle(at + Vec2(0.06f, -0.06f), size, "#1d3f23");
        c.circle(at, size, pick(r, {"#3f7a3f", "#356b37", "#4a8a45"}));
        c.circle(at + Vec2(-0.08f, 0.08f), size * 0.5f, "#5e9e4e");
    });
}

// Themes 1 to 4 have painters of their own; every other number gets the jungle.
void paint_region(int theme, Canvas& canvas, Random& random, Scatter& scatter) {
    switch (theme) {
        case 1: return paint_shipyard(canvas, random, scatter);
        case 2: return paint_desert(canvas, random, scatter);
        case 3: return paint_mountain(canvas, random, scatter);
        case 4: return paint_city(canvas, random, scatter);
        default: return paint_jungle(canvas, random, scatter);
    }
}

/// The route's height at a place, by straight lines between the icons.
float route_height(float x) {
    // Walks to the first icon at or beyond x, so the icons must run from left to right. Before the
    // first icon and after the last the height stays level. The drawn route is smoothed, so this
    // is close to it but not the same.
    Vec2 before = icon_position(1);
    if (x <= before.x) return before.y;
    for (int level = 2; level <= 101; ++level) {
        const Vec2 next = icon_position(level);
        // Here x is greater than before.x and at most next.x, so the divisor can't be zero.
        // Between icons at 2, 0 and 4, 1, an x of 3 gives 0.5.
        if (x <= next.x) return glm::mix(before.y, next.y, (x - before.x) / (next.x - before.x));
        before = next;
    }
    return before.y;
}

}  // namespace

Picture terrain_tile(int index) {
    // The whole tile takes the theme found at its left edge, even if another place begins further
    // along.
    const float left = first_tile_x + tile_width * index;
    Canvas canvas(left, -tile_height / 2, {tile_width, tile_height});
    // Seeded by the index, so that each tile has its own arrangement and doesn't depend on which
    // tiles were drawn before.
    Random random(1000 + index);
    Scatter scatter(canvas, random, route_height);
    paint_region(theme_at(left), canvas, random, scatter);
    // Looks one unit back across the left edge; tile 0 has no neighbour there.
    if (index > 0 && theme_at(left) != theme_at(left - 1)) {  // a road marks where one place gives way to the next
        canvas.rect({left + 0.3f, 0}, {0.5f, tile_height}, "#5d5a55");
        for (float y = -tile_height / 2; y < tile_height / 2; y += 0.7f)
            canvas.rect({left + 0.3f, y}, {0.05f, 0.32f}, "#e9e4d6");
    }

    // Icons up to 4 units outside the tile are taken too, so that the line runs on past both edges
    // and meets the one on the next tile.
    std::vector<Vec2> route;
    for (int level = 1; level <= 101; ++level) {
        const Vec2 at = icon_position(level);
        if (at.x > left - 4 && at.x < left + tile_width + 4) route.push_back(at);
    }
    // A wide dark line goes under the pale dashes to set them off from any ground. Round caps add
    // half the stroke width, 4.5, to both ends of a dash, so 24 on and 18 off show as 33 on and 9
    // off.
    canvas.line(route, R"svg(stroke="#0c1117" stroke-opacity=".45" stroke-width="22")svg");
    canvas.line(route, R"svg(stroke="#f2f5f8" stroke-opacity=".9" stroke-width="9" stroke-dasharray="24 18")svg");
    return pictures::from_svg(canvas.finish());
}

Picture place_picture(int theme) {
    const Vec2 size{3.4f, 1.9f};
    // The shipyard's view runs from -3.6 to -1.7, which takes in its shore at -2.9; the others run
    // from 0 to 1.9.
    Canvas canvas(0, theme == 1 ? -3.6f : 0.0f, size);  // the shipyard's by the water
    Random random(50 + theme);
    // No route is drawn here, so the props may stand anywhere.
    Scatter scatter(canvas, random, nullptr);
    paint_region(theme, canvas, random, scatter);
    return pictures::from_svg(canvas.finish());
}
