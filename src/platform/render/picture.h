#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

struct PictureData;

/// A shared, unchanging image; null for none. Vector art is rasterised only when drawn, at the size it is seen.
using Picture = std::shared_ptr<const PictureData>;

namespace pictures {

/// The built-in art "art/<name>.svg". A missing one logs an error and gives none.
Picture named(std::string_view name);
/// SVG made in code. The same text gives the same picture.
Picture from_svg(std::string svg);
/// Rows of RGBA from the top.
Picture from_pixels(int width, int height, std::vector<std::uint8_t> rgba);
/// A PNG or JPEG from outside; none if it is damaged or larger than 4096 pixels a side.
Picture decode(std::string_view bytes);
/// Its natural size in pixels.
Vec2 size_of(const Picture& picture);

}  // namespace pictures
