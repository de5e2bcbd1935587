/*
 * Switches a level's cover points on or off by their distance from the player and their advance
 * along the course. This happens on request or on the Space key, not continuously, so the result
 * holds for the player's position at that moment.
 */
#include "player/checkwaypoints.h"

#include "flow/leveltarget.h"
#include "platform/input/input.h"
#include "platform/render/drawable.h"
#include "player/player.h"

namespace {

/// A point must lie more than this far along the course to count as ahead.
constexpr float least_advance = 8;
/// How much shorter the reach of a "Nearpoint" is.
constexpr float near_point_shortfall = 5;

}  // namespace

void Checkwaypoints::on_frame() {
    if (input::key_pressed("Space")) Checkwaypointsfunc();
}

void Checkwaypoints::Checkwaypointsfunc() {
    if (Leveltarget::Mee->Issnipermode) return;
    Playerpos = Player::Mee->object().position();
    // With another axis name the points keep their state, though Playerpos is already updated.
    if (Positionvalue != "z" && Positionvalue != "x") return;

    const Vec3 along = Positionvalue == "z" ? axis::forward : axis::right;
    const Vec3 course = Playercount == course_increasing ? along : -along;
    for (const auto& point : object().children()) {
        const Vec3 way = point->local_position() - Playerpos;
        const float reach = Rangetoactive - (point->name == "Nearpoint" ? near_point_shortfall : 0);
        // A point 10 along the course and 24 to the side is 26 away, so the default reach of 25
        // leaves it off. Straight ahead at 10 it passes both tests.
        point->set_active(glm::length(way) <= reach && glm::dot(way, course) > least_advance);
    }
}

void Checkwaypoints::Hideallrenders() {
    const auto parent = object().parent();
    for (const auto& group : parent ? parent->children() : List<Ref<Object>>{object()})
        for (const auto& point : group->children())
            if (const auto look = point->get<Drawable>()) look->set_enabled(false);
}
