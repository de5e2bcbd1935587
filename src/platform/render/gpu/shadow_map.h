#pragma once

#include <set>

#include "platform/render/gpu/shape.h"
#include "platform/render/light.h"
#include "platform/render/model.h"
#include "platform/scene/layers.h"

namespace gpu {

class WarmUp;

/// An empty texture made as each layer of the sun's map is: depths, compared and filtered.
Texture sun_map_texture(Pixels size);

/// The height of the highest thing on each of the sun's rays, laid out by where the ray meets the ground.
/// Seen that way, level surfaces have one depth all over and can't shade themselves, and the grid follows the streets.
/// Fixed models are drawn once; each frame only the tiles that moving models touched are put back from that copy.
/// Until a moving model casts, that copy is the map itself, and the second layer is not made.
class ShadowMap {
public:
    explicit ShadowMap(Shapes& shapes);

    /// Takes in the moving models of those layers whose shadows may fall in view. May leave its own target bound.
    void update(const Daylight& daylight, const View& view, LayerMask mask);

    GLuint texture() const { return (whole_ ? whole_ : fixed_)->depth; }
    /// From the world to texture coordinates and depth.
    const Mat4& to_map() const { return to_map_; }
    Vec2 texel() const { return 1.0f / Vec2(size_); }
    float texel_in_world() const { return texel_in_world_; }
    /// False where every look-up that a surface in `box` makes finds the sun, beyond all that the map holds.
    bool reaches(const Bounds& box) const;

    /// Adds drawing into a map, and putting back a part of it, to what is tried before the first frames.
    void warm_up(WarmUp& warm_up);

private:
    struct Layer {
        explicit Layer(Pixels size);

        Pixels size;
        Texture depth;
        Framebuffer framebuffer;
    };
    struct FixedCaster {
        std::uint64_t serial;
        const MeshData* mesh;
        Mat4 matrix;

        bool operator==(const FixedCaster&) const = default;
    };

    /// False if nothing has changed.
    bool fit(const Daylight& daylight);
    void draw(const Layer& layer, const std::vector<const Model*>& models);
    static void copy(const Layer& source, const Layer& target, Pixels from, Pixels to);
    void restore(Pixels from, Pixels to) { copy(*fixed_, *whole_, from, to); }
    void restore_touched_tiles();
    void touch_tiles(const Bounds& in_world);

    Shapes& shapes_;
    Program program_;
    MeshBatch batch_;
    Indices chosen_;
    std::optional<Layer> fixed_;
    std::optional<Layer> whole_;
    std::vector<FixedCaster> fixed_casters_;
    std::set<std::pair<int, int>> touched_;  ///< row and column
    Vec3 ray_{};                             ///< the way the light travels while it falls by one unit
    Mat4 to_map_{0};
    Pixels size_{};
    float texel_in_world_ = 0;
};

}  // namespace gpu
