#pragma once

#include <string>

#include "platform/list.h"
#include "platform/math.h"
#include "platform/scene/component.h"

/// A named line of world points laid out in a scene, for tween::move_along.
class Path : public Component {
public:
    Path(std::string name, List<Vec3> points) : name(std::move(name)), points(std::move(points)) {}

    std::string name;
    List<Vec3> points;

    /// The points of the active path of that name. Without one the running callback ends with an error line.
    static List<Vec3> named(std::string_view name);
};

/// The point at t from 0 to 1 on the smooth curve through some points.
Vec3 point_on_path(const List<Vec3>& points, float t);
