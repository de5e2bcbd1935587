#pragma once

#include <string>
#include <vector>

#include "content/places/site.h"
#include "platform/scene/object.h"
#include "platform/scene/template.h"

class Instantiateplayers;
class Leveltarget;

/// The pose in which the player takes cover.
enum class Side { left, right };

/// What a plan is written with: a layout's scenery, the player's course, the enemies and the opening flight.
///
/// The course runs along +z from about (0, 0), and the enemies face back along it.
class Mission : public Site {
public:
    Mission(Object& layout, Leveltarget& controller, const Place& place);

    // The player. A spot is where he crouches; the low cover stands just ahead, of the place's kinds if none is given.

    /// Where he begins. A sniper's perch is a start on something high, with no further stops.
    void start(Spot spot, const Prop& cover = {});
    /// A cover point, 10 to 28 from the one before and at least 10 further along z.
    Object& stop(Spot spot, Side side = Side::left, const Prop& cover = {});
    /// A cover point that is also an objective, out of the course's container, and usable from within 30.
    Object& objective(std::string name, Spot spot, Side side = Side::left, const Prop& cover = {});

    // Where enemies go. Each keeps to points within 2.3 of its own height, and 8 to `reach` ahead of the player.

    /// A point behind low cover. The spot's heading turns the cover.
    Object& hideout(Spot spot, const Prop& cover = {});
    void hideouts(std::initializer_list<Spot> spots);
    /// Where waves and bosses appear; best out of sight. Each stop needs one from 5 to `reach` ahead.
    void spawn_points(std::initializer_list<Spot> spots);

    // Enemies that are there from the start: riflemen, unless another template is given. At heading 0 they face the
    // player's end, at 180 they turn their backs. Set AIname on the spawner to make one the named target.

    /// Stands still until the alert, then moves from hideout to hideout.
    Instantiateplayers& guard(Spot spot, const Template& soldier = {});
    /// Walks to `to` and to hideouts in turn until the alert, then fights as a guard does.
    Instantiateplayers& patrol(Spot from, Spot to, const Template& soldier = {});
    /// Holds a hideout of his own, which this makes.
    Instantiateplayers& post(Spot spot, const Template& soldier = {}, const Prop& cover = {});

    /// How many come at a time, drawn from which templates. The record says when, and how many in all.
    void waves(int size, List<Template> soldiers = {});
    /// Adds the next boss.
    void boss(std::string name, const Template& soldier = {});

    /// The opening flight: points (x, height, z) that lead to the player's back, and what it looks at all the way.
    /// Without one it sweeps in from the right, looking at the enemies.
    void flight(List<Vec3> points, Vec3 look_at);

    /// How far ahead of the player cover points, hideouts and spawn points are in use.
    float reach = 38;

    // For objectives, hostages, vehicles and whatever else a plan adds by itself

    /// The parent for such things. It lies at the world's origin, so its space is the world's.
    Object& layout() const { return layout_; }
    Leveltarget& controller() const { return controller_; }
    /// The container of the cover points. Objective points stay out of it: an arrival would switch them off.
    Object& course() const { return course_; }
    Object& camera() const { return *camera_; }
    /// An empty object `lift` above a spot, turned to its heading.
    Object& marker(std::string name, Spot spot, float lift = 0);
    /// A spawner with no orders yet.
    Instantiateplayers& spawner(Spot spot, const Template& soldier = {});

    /// Called once, after the plan, in place of the site's own.
    void finish();

private:
    Object& enemy_point(std::string name, Spot spot);
    void add_flight();

    Object& layout_;
    Leveltarget& controller_;
    Object& course_;
    Ref<Object> camera_;
    Vec3 start_{};
    Bounds enemies_;
    List<Vec3> flight_;
    std::optional<Vec3> flight_target_;
    int spawners_ = 0;
};

/// The cover for a point that needs none, or stands behind something that the plan has put itself.
inline void no_cover(Scenery&) {}
