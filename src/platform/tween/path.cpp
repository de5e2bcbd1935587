/*
 * Looks up a path's points by name among active objects and finds a point on the curve through
 * them.
 */
#include "platform/tween/path.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/scenes.h"

List<Vec3> Path::named(std::string_view name) {
    for (const auto& path : scenes::all<Path>())
        if (path->name == name) return path->points;
    throw std::logic_error("there is no path \"" + std::string(name) + "\"");
}

// A Catmull-Rom spline, with the same share of t for each stretch.
Vec3 point_on_path(const List<Vec3>& points, float t) {
    const int last = points.count() - 1;
    if (last < 1) return points[0];
    const float along = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(last);
    // Of 4 points, t = 0.5 gives along 1.5, so stretch 1 and u 0.5. At t = 1 the limit keeps the
    // last stretch, with u 1.
    const int stretch = std::min(static_cast<int>(along), last - 1);
    const float u = along - static_cast<float>(stretch);

    const Vec3 b = points[stretch], c = points[stretch + 1];
    // An end has no outer neighbour, so one is made by extending the stretch in a straight line.
    const Vec3 a = stretch > 0 ? points[stretch - 1] : 2.0f * b - c;
    const Vec3 d = stretch + 1 < last ? points[stretch + 2] : 2.0f * c - b;
    return b + 0.5f * u * (c - a + u * (2.0f * (a - b) + 3.0f * (c - b) + c - d + u * (3.0f * (b - c) + d - a)));
}
