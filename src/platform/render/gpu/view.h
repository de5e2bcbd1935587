#pragma once

#include <array>

#include "platform/fwd.h"
#include "platform/math.h"

namespace gpu {

/// The part of a space that a matrix brings into view.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& to_clip);

    /// May say yes to a box that is just outside, never no to one inside.
    bool touches(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes_{};
};

/// A way of looking at the world: a camera's, a photograph's, the overlay's or the sun's.
struct View {
    struct Lens {
        bool orthographic = false;
        float half_height = 1;  ///< of what is in view; in perspective, at distance 1
        float near_clip = 0;
        float far_clip = 1;
    };

    View() = default;
    View(Vec3 position, Quat rotation, Lens lens, Vec2 pixels);
    explicit View(const Camera& camera);

    float depth_of(Vec3 point) const { return glm::dot(point - position, forward); }
    /// How many pixels one unit covers at a point.
    float scale_at(Vec3 point) const;
    /// Not of length 1.
    Vec3 towards_eye(Vec3 point) const { return Vec3(eye) - point * eye.w; }

    Lens lens;
    Vec2 pixels{};
    Vec3 position{}, right{}, up{}, forward{};
    Vec4 eye{};  ///< a point, with w 1, or the direction of an eye infinitely far away, with w 0
    Mat4 to_clip{1};
    Frustum frustum;
};

}  // namespace gpu
