#pragma once

#include "platform/render/gpu/cache.h"
#include "platform/render/gpu/gl.h"
#include "platform/render/picture_data.h"

namespace gpu {

/// The textures of pictures. Vector art has one for each size at which it is seen, in coarse steps.
class Textures {
public:
    /// For a picture that covers so many pixels.
    GLuint seen_at(const Picture& picture, Vec2 pixels);
    /// For a picture that is laid on a model.
    GLuint repeating(const Picture& picture);
    void end_frame() {
        cache_.end_frame();
        ++frame_;
    }

private:
    struct Raster {
        Vec2 sharp_up_to;
        Texture texture;
        std::uint64_t last_frame = 0;  ///< when it was last drawn
    };
    struct Rasters {
        std::vector<Raster> flat;
        std::vector<Raster> repeating;
    };

    Cache<PictureData, Rasters> cache_;
    std::uint64_t frame_ = 0;
};

}  // namespace gpu
