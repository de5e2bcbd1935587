/*
 * Gathers pictures and labels in one list, in the order of the calls, until clear() empties it.
 */
#include "platform/render/overlay.h"

namespace overlay {
namespace {
std::vector<Item> this_frame;
}

void draw(Rect area, Picture picture, Color color) {
    this_frame.push_back({.area = area, .color = color, .picture = std::move(picture)});
}

void label(Rect area, std::string text, Color color) {
    // Empty text is dropped, as an item without text counts as a picture.
    if (!text.empty()) this_frame.push_back({.area = area, .color = color, .text = std::move(text)});
}

const std::vector<Item>& items() { return this_frame; }

void clear() { this_frame.clear(); }

}  // namespace overlay
