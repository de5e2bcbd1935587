#pragma once

#include "platform/render/gpu/cache.h"
#include "platform/render/gpu/gl.h"
#include "platform/render/picture_data.h"

namespace gpu {

/// An empty texture with all its levels, made as a picture's is; one that `repeating` is laid on models.
Texture picture_texture(Pixels size, bool repeating);

/// The textures of pictures. Vector art has one for each size at which it is seen, in coarse steps.
class Textures {
public:
    /// For a picture that covers so many pixels.
    GLuint seen_at(const Picture& picture, Vec2 pixels);
    /// For a picture that is laid on a model.
    GLuint repeating(const Picture& picture);
    /// At the end of this frame, lets go of every texture that it did not draw.
    void keep_only_this_frame() { keep_only_this_frame_ = true; }
    void end_frame();
    /// What all the textures take.
    std::size_t bytes();

private:
    struct Raster {
        Vec2 sharp_up_to;
        Texture texture;
        std::size_t bytes;
        std::uint64_t last_frame;  ///< when it was last drawn
    };
    struct Rasters {
        std::vector<Raster> flat;
        std::vector<Raster> repeating;
    };

    Raster raster(Vec2 sharp_up_to, const Image& image, bool repeating) const;

    Cache<PictureData, Rasters> cache_;
    std::uint64_t frame_ = 0;
    bool keep_only_this_frame_ = false;
};

}  // namespace gpu
