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
    void end_frame() { cache_.end_frame(); }

private:
    struct Raster {
        Vec2 sharp_up_to;
        Texture texture;
    };
    struct Rasters {
        std::vector<Raster> flat;
        std::vector<Raster> repeating;
    };

    Cache<PictureData, Rasters> cache_;
};

}  // namespace gpu
