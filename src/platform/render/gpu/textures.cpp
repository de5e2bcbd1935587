#include "platform/render/gpu/textures.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/render/screen.h"

namespace gpu {
namespace {

constexpr float smallest_side = 32;
/// Pictures up to this large get spare pixels, which keep their edges crisp wherever they fall between pixels.
constexpr float oversampled_side = 400;
constexpr float oversampling = 1.4f;
constexpr float least_repeating_side = 256;
/// A picture still in view lets go of a size that it has not been seen at for this long.
constexpr std::uint64_t frames_at_a_size_unseen = 30;

float longer(Vec2 size) { return std::max(size.x, size.y); }

int level_count(Pixels size) { return int(std::bit_width(unsigned(std::max(size.x, size.y)))); }

/// A backdrop is drawn for the widest screen, so it may well be larger than this one.
float largest_side() { return std::max(longer(screen::size()) * 1.5f, 1024.0f); }

/// The next power of the square root of two.
float step_above(float value) { return std::exp2(std::ceil(std::log2(value) * 2) / 2); }

const Image& or_clear(const Image& image) {
    static const Image clear{1, 1, {0, 0, 0, 0}};
    return image.empty() ? clear : image;
}

Texture upload(const Image& image, bool repeating) {
    const Image& shown = or_clear(image);
    Texture texture = picture_texture({shown.width, shown.height}, repeating);
    // Made here because a software driver builds a shader, and stalls, to make them.
    const int levels = level_count({shown.width, shown.height});
    Image smaller;
    for (int level = 0; level < levels; ++level) {
        const Image& current = level == 0 ? shown : smaller;
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, current.width, current.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        current.rgba.data());
        smaller = current.reduced(2, 2);
    }
    return texture;
}

/// Art seen stretched is rasterised stretched, with no more pixels on a side than it is seen with, or that side would
/// choose a blurred level for both. Drawing it in its own proportions and reducing a side after would cost as many
/// times longer as that side has pixels to spare.
Image rasterise(const PictureData& picture, Vec2 wanted) {
    const float scale = std::min(longer(wanted / picture.size), largest_side() / longer(picture.size));
    const Pixels full = glm::ceil(picture.size * scale - 0.01f);
    const Pixels spare = glm::max(Vec2(full) / wanted, Vec2{1});
    Image image = spare == Pixels{1} ? Image::rasterise(picture.svg, full.x, full.y)
                                     : Image::rasterise_stretched(picture.svg, std::max(full.x / spare.x, 1),
                                                                  std::max(full.y / spare.y, 1));
    image.premultiply();
    return image;
}

}  // namespace

Texture picture_texture(Pixels size, bool repeating) {
    Texture texture = make_texture(size, GL_RGBA8, level_count(size));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    repeating ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    if (repeating) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
    return texture;
}

Textures::Raster Textures::raster(Vec2 sharp_up_to, const Image& image, bool repeating) const {
    // Each level of the texture has a quarter of the pixels of the one before.
    const std::size_t bytes = or_clear(image).rgba.size() * 4 / 3;
    return {sharp_up_to, upload(image, repeating), bytes, frame_};
}

GLuint Textures::seen_at(const Picture& picture, Vec2 pixels) {
    auto& rasters = cache_.of(picture).flat;
    if (picture->svg.empty()) {
        if (rasters.empty()) rasters.push_back(raster(picture->size, picture->pixels, false));
        rasters.front().last_frame = frame_;
        return rasters.front().texture;
    }

    Vec2 needed = glm::max(pixels, Vec2{1});
    if (longer(needed) < oversampled_side) needed *= oversampling;
    needed *= std::clamp(longer(needed), smallest_side, largest_side()) / longer(needed);
    for (Raster& raster : rasters) {
        const Vec2 spare = raster.sharp_up_to / needed;
        const float least = std::min(spare.x, spare.y);
        if (least >= 0.99f && longer(spare) < least * 2) {
            raster.last_frame = frame_;
            return raster.texture;
        }
    }
    // A first sight gets just what it needs. A picture that outgrows that is probably in a tween, so it gets room,
    // and the sizes that it has grown out of are let go, unless it is also seen at them now.
    const Vec2 size = rasters.empty() ? needed : needed * (step_above(longer(needed) * 1.2f) / longer(needed));
    std::erase_if(rasters, [&](const Raster& raster) { return raster.last_frame != frame_; });
    rasters.push_back(raster(size, rasterise(*picture, size), false));
    return rasters.back().texture;
}

GLuint Textures::repeating(const Picture& picture) {
    auto& rasters = cache_.of(picture).repeating;
    if (rasters.empty()) {
        const Vec2 size = picture->size * std::max(least_repeating_side / longer(picture->size), 1.0f);
        rasters.push_back(raster(size, picture->svg.empty() ? picture->pixels : rasterise(*picture, size), true));
    }
    rasters.front().last_frame = frame_;
    return rasters.front().texture;
}

void Textures::end_frame() {
    const auto unseen = [&](const Raster& raster) { return raster.last_frame != frame_; };
    cache_.for_each([&](Rasters& rasters) {
        for (auto* list : {&rasters.flat, &rasters.repeating}) {
            if (keep_only_this_frame_) {
                std::erase_if(*list, unseen);
            } else if (!std::ranges::all_of(*list, unseen)) {
                // A picture seen at two sizes at once, in two views or two places, may stay at only one of them.
                std::erase_if(
                    *list, [&](const Raster& raster) { return raster.last_frame + frames_at_a_size_unseen < frame_; });
            }
        }
    });
    keep_only_this_frame_ = false;
    cache_.end_frame();
    ++frame_;
}

std::size_t Textures::bytes() {
    std::size_t total = 0;
    cache_.for_each([&](const Rasters& rasters) {
        for (const auto* list : {&rasters.flat, &rasters.repeating})
            for (const Raster& raster : *list) total += raster.bytes;
    });
    return total;
}

}  // namespace gpu
