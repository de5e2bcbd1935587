#pragma once

#include "platform/render/image.h"
#include "platform/render/photo.h"

/// Vector art, pixels, or a photograph, which turns into pixels when it is first drawn.
struct PictureData {
    Vec2 size{};
    std::string svg{};
    mutable Image pixels{};  ///< premultiplied
    mutable std::function<PhotoSet()> arrange{};
};
