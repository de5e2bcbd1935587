/*
 * Turns the calls of a mission's plan into scene objects: the player's start and stops, the
 * enemies' spawners and points, the waves and the camera's opening flight. Most calls add their
 * objects at once, while flight() only stores its points, and spawner() widens the bounds in
 * enemies_ as it goes. finish() then uses what was gathered, so it must come after the whole plan,
 * and start() must have run by then because the flight needs its camera and position.
 */
#include "content/missions/mission.h"

#include "content/enemies/soldiers.h"
#include "content/missions/rear_sweep.h"
#include "content/player/rig.h"
#include "flow/instantiateplayers.h"
#include "flow/leveltarget.h"
#include "platform/log.h"
#include "platform/tween/path.h"
#include "player/checkwaypoints.h"
#include "player/disablecollider.h"
#include "presentation/initialcam.h"

namespace {

// With a root 1 above its floor, an enemy takes points from -1 to 4 over that floor. A point on a
// floor 2.9 higher lies at 4.2 and one on a floor 2.9 lower at -1.6, so he takes neither.
constexpr float root_height = 1;
/// Enemies take points from 2 below to 3 above their roots. This height keeps floors 2.9 apart from mixing.
constexpr float point_height = 1.3f;
constexpr float hideout_gap = 1.15f;
constexpr float cover_gap = 1.1f;
// Counted from start_, which is already lifted by root_height; the flight's last point.
const Vec3 behind_player{0.8f, 1, -4.5f};

}  // namespace

Mission::Mission(Object& layout, Leveltarget& controller, const Place& place)
    : Site(layout, place),
      layout_(layout),
      controller_(controller),
      // It holds the enemies' points too, which are thus switched off once the player has come near or passed.
      // It has a parent of its own because it hides whatever the children of its siblings draw.
      course_(layout.add_child("Course").add_child("Waypoints")) {
    controller_.Spawnpointscontainer = layout.add_child("Spawnpoints");
    // A default for plans that set no waves; a later call replaces both the size and the soldiers.
    waves(2);
}

void Mission::start(Spot spot, const Prop& cover) {
    put_cover(spot, cover_gap, cover);
    walkable(spot);
    start_ = world(spot, root_height);
    camera_ = add_main_camera(layout_, start_, layout_.add_child("Flightsight"));
    auto& spawner = layout_.add_child("Playerspawner", start_).add<Instantiateplayers>();
    spawner.Templatetobeinstantiate = player_rig_template();
    spawner.Camtobeassigned = camera_;
}

Object& Mission::stop(Spot spot, Side side, const Prop& cover) {
    put_cover(spot, cover_gap, cover);
    walkable(spot);
    return add_cover_point(course_, world(spot), side == Side::left);
}

Object& Mission::objective(std::string name, Spot spot, Side side, const Prop& cover) {
    put_cover(spot, cover_gap, cover);
    walkable(spot);
    // A child of the layout and not of course_, so it stays out of the points that are switched
    // off as the player passes.
    Object& point = add_cover_point(layout_, world(spot), side == Side::left);
    point.name = std::move(name);
    point.get<Disablecollider>()->Ischecknotrequire = false;
    return point;
}

Object& Mission::marker(std::string name, Spot spot, float lift) {
    Object& marker = layout_.add_child(std::move(name), world(spot, lift));
    marker.set_local_angles({0, spot.heading, 0});
    return marker;
}

Object& Mission::enemy_point(std::string name, Spot spot) {
    walkable(spot);
    return course_.add_child(std::move(name), world(spot, point_height));
}

Object& Mission::hideout(Spot spot, const Prop& cover) {
    // The gap is negative, unlike at the player's stops, because enemies face the other way and
    // need their cover on the opposite side.
    put_cover(spot, -hideout_gap, cover);
    return enemy_point("Cube", spot);
}

void Mission::hideouts(std::initializer_list<Spot> spots) {
    for (Spot spot : spots) hideout(spot);
}

void Mission::spawn_points(std::initializer_list<Spot> spots) {
    for (Spot spot : spots) {
        walkable(spot);
        // Each spot overwrites this, so the last one listed remains, while the container keeps
        // them all.
        controller_.Spawnposition = world(spot, root_height);
        controller_.Spawnpointscontainer->add_child("Spawnpoint", controller_.Spawnposition);
    }
}

Instantiateplayers& Mission::spawner(Spot spot, const Template& soldier) {
    // An enemy is numbered by the last character of his spawner's name, and the bullet camera finds him by name.
    constexpr std::string_view numerals = "123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Headings in a plan are relative to facing back down the course: 0 becomes 180 here. The spot
    // is a copy, so post() still lays its cover by the heading as given.
    spot.heading += 180;
    // Index 8 gives "9" and index 9 gives "A". There are 35 numerals, and at() throws beyond them.
    Object& place = marker(fmt::format("Spawner{}", numerals.at(spawners_++)), spot, root_height);
    enemies_.include(place.position());
    walkable(spot);
    auto& spawner = place.add<Instantiateplayers>();
    spawner.Templatetobeinstantiate = soldier ? soldier : soldier_template(Outfit::rifleman);
    return spawner;
}

Instantiateplayers& Mission::guard(Spot spot, const Template& soldier) {
    auto& orders = spawner(spot, soldier);
    orders.Stayhere = true;
    return orders;
}

Instantiateplayers& Mission::patrol(Spot from, Spot to, const Template& soldier) {
    auto& orders = spawner(from, soldier);
    orders.Movepoint = marker("Patrolend", to, root_height);
    walkable(to);
    return orders;
}

Instantiateplayers& Mission::post(Spot spot, const Template& soldier, const Prop& cover) {
    auto& orders = guard(spot, soldier);
    orders.Stayandshoot = true;
    // The same spot serves as spawner and as hideout, so he fights from where he appears.
    orders.Movepoint = hideout(spot, cover);
    orders.Movepoint->name = "Newstandpoint";
    return orders;
}

void Mission::waves(int size, List<Template> soldiers) {
    if (soldiers.empty()) soldiers = {soldier_template(Outfit::rifleman), soldier_template(Outfit::raider)};
    controller_.Enemiesperwave = size;
    controller_.Normalenemies = std::move(soldiers);
}

void Mission::boss(std::string name, const Template& soldier) {
    // Both lists grow together, so a boss and his name share an index.
    controller_.Bossenemies.push_back(soldier ? soldier : soldier_template(Outfit::boss));
    controller_.Assignnametoboss.push_back(std::move(name));
}

void Mission::flight(List<Vec3> points, Vec3 look_at) {
    flight_ = std::move(points);
    flight_target_ = look_at;
}

void Mission::add_flight() {
    List<Vec3> points;
    for (const Vec3& point : flight_) points.push_back(origin + point);
    // Without a flight of its own, a mission gets one start point beside and above the player,
    // which makes a path of two points.
    if (points.empty()) points.push_back(start_ + Vec3{24, 16, 6});
    points.push_back(start_ + behind_player);
    // The first point is read here, before the list is moved into the Path below.
    camera_->set_position(points[0]);
    camera_->get<Initialcam>()->Targetlookobj->set_position(flight_target_ ? origin + *flight_target_
                                                                           : enemies_.centre());
    layout_.add<Path>("Path1", std::move(points));
}

void Mission::finish() {
    course_.add<Checkwaypoints>().Rangetoactive = reach;
    add_rear_sweep(layout_);
    Site::finish();
    add_flight();
}
