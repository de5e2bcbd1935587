#pragma once

#include "platform/render/gpu/gl.h"
#include "platform/render/gpu/view.h"
#include "platform/render/light.h"

namespace gpu {

class WarmUp;

/// The sky's gradient, the sun and the clouds, as one mesh of directions and colours.
class Sky {
public:
    struct Palette {
        Vec3 to_sun{}, sun{}, zenith{}, horizon{};

        bool operator==(const Palette&) const = default;
    };

    Sky();

    /// Fills all that nothing solid has been drawn on.
    void draw(const Daylight& daylight, const View& view);
    /// Adds drawing the sky to what is tried before the first frames.
    void warm_up(WarmUp& warm_up);

private:
    void draw_with(const Geometry& geometry, const std::vector<std::uint32_t>& indices, const Mat4& to_clip);

    Program program_;
    Geometry geometry_{3, 4};
    std::vector<std::uint32_t> indices_;
    Palette palette_;
};

}  // namespace gpu
