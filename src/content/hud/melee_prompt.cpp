/*
 * Builds the timing dial for melee take-downs, hidden at first. A needle turns about the dial's
 * middle and carries a small collider at its tip, while each yellow arc has a wedge-shaped
 * collider for the tip to overlap. The arcs are drawn and given colliders from the same Zone
 * values, so that what is seen agrees with what is touched.
 */
#include <fmt/core.h>

#include "content/hud/hud_parts.h"
#include "content/ui/widgets.h"
#include "flow/game_layers.h"
#include "platform/physics/flat_collider.h"
#include "player/meleeclick.h"

namespace hud {
namespace {

constexpr float diameter = 2.2f;
constexpr float track_radius = 0.86f;

/// Degrees anticlockwise from the right. The needle starts at the top, outside them all.
struct Zone {
    float middle, width;
};
// The first runs from 205 to 335 degrees and the third from 282.5 past the right to 7.5. The top,
// at 90, has to stay clear of them all.
constexpr Zone zones[] = {{270, 130}, {215, 105}, {325, 85}, {250, 65}};

Vec2 on_dial(float degrees, float radius) {
    return Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))) * radius;
}

Picture arc_picture(Zone zone) {
    constexpr float units = 100, middle = diameter * units / 2, radius = track_radius * units;
    const Vec2 from = on_dial(zone.middle - zone.width / 2, radius), to = on_dial(zone.middle + zone.width / 2, radius);
    // SVG counts y downwards, so y is subtracted from the middle. The flags ask for the shorter
    // arc, drawn anticlockwise, so a zone has to be narrower than 180 degrees. The stroke reaches
    // 86 + 17 = 103 from the middle, within the picture's 110.
    return pictures::from_svg(fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">)"
        R"(<path d="M{1} {2}A{3} {3} 0 0 0 {4} {5}" fill="none" stroke="#ffd83a" stroke-width="34"/></svg>)",
        2 * middle, middle + from.x, middle - from.y, radius, middle + to.x, middle - to.y));
}

Object& add_zone(Object& prompt, int number, Zone zone) {
    Object& arc =
        ui::image(prompt, fmt::format("Yellow{}", number), {0, 0, -0.1f}, Vec2(diameter), arc_picture(zone)).object();
    constexpr int sides = 6;
    List<Vec2> wedge{Vec2(0)};
    // The middle and seven points on the rim make the wedge. For 130 degrees the straight sides
    // dip to about 1.08, still well outside the tip at 0.86.
    for (int corner = 0; corner <= sides; ++corner)
        wedge.push_back(on_dial(zone.middle + zone.width * (float(corner) / sides - 0.5f), diameter / 2));
    arc.add<FlatCollider>(wedge);
    return arc;
}

}  // namespace

void add_melee_prompt(UIcontrol& hud) {
    Object& prompt = hud.object().add_child("Meleesetup");
    prompt.layer = layer::enemy_overlay;
    prompt.set_active(false);
    hud.Meleesetup = prompt;

    // The whole dial is the button.
    Object& face = ui::disc(prompt, "Melee", {}, diameter,
                            {palette::slate.with_alpha(0.85f), palette::night.with_alpha(0.85f), palette::white})
                       .object();
    ui::make_touchable(face, Vec2(diameter + 0.3f));
    // Nearest to the camera but for the fist, so it hides the inner end of the needle, which
    // starts at 0.48, inside the hub's radius of 0.6.
    ui::disc(face, "Hub", {0, 0, -0.3f}, 1.2f, ui::panels::raised);
    ui::icon(face, "fist", {0, 0, -0.4f}, 0.7f);

    Object& needle = prompt.add_child("Rotateparent", {0, 0, -0.2f});
    hud.Rotateparent = needle;
    ui::rectangle(needle, "Edge", {0, 0.8f, 0}, {0.16f, 0.64f}, palette::night);
    ui::rectangle(needle, "Needle", {0, 0.8f, -0.01f}, {0.09f, 0.58f}, palette::white);
    // On the arcs' radius and under the needle, so that turning the needle sweeps it along them.
    Object& tip = needle.add_child("Tip", {0, track_radius, 0});
    constexpr float half = 0.04f;
    tip.add<FlatCollider>(List<Vec2>{{-half, -half}, {half, -half}, {half, half}, {-half, half}});
    tip.add<Meleecheck>();
    auto& dial = needle.add<Meleeclick>();
    // The count is read before the push, so the names run from Yellow1 to Yellow4 in the order of
    // zones.
    for (Zone zone : zones) dial.Allyellows.push_back(add_zone(prompt, dial.Allyellows.count() + 1, zone));
}

}  // namespace hud
