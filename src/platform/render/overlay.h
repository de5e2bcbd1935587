#pragma once

#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/render/picture.h"

/// Drawing over all cameras, for this frame only. Rectangles are in pixels from the screen's top left.
namespace overlay {

void draw(Rect area, Picture picture, Color color = {});
/// One line of text, as high as the rectangle, from its left edge.
void label(Rect area, std::string text, Color color = {});

struct Item {
    Rect area;
    Color color;
    Picture picture{};
    std::string text{};  ///< empty unless it is a label
};

/// For the engine: this frame's overlay, from back to front.
const std::vector<Item>& items();
/// For the engine: forgets the last frame's overlay.
void clear();

}  // namespace overlay
