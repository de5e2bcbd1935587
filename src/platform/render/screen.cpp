/*
 * Fits a screen of a held shape into the window. The window size may change at any time, but the
 * shape follows it only in fit_to_window.
 */
#include "platform/render/screen.h"

#include <algorithm>
#include <cmath>

namespace screen {
namespace {

constexpr float narrowest = 4.0f / 3;
constexpr float widest = 21.0f / 9;

Vec2 window{1280, 720};
float shape = 1280.0f / 720;

}  // namespace

Vec2 size() {
    // Each side is worked out from the other, and the clamp keeps the one that fits. At 16:9, a
    // window of 1920 by 1200 gives 2133 by 1080, cut to 1920 by 1080.
    const Vec2 fitted = glm::round(Vec2{window.y * shape, window.x / shape});
    return glm::clamp(fitted, Vec2{1}, window);
}

Rect area() {
    const Vec2 pixels = size();
    const Vec2 corner = glm::floor((window - pixels) * 0.5f);
    return {corner.x, corner.y, pixels.x, pixels.y};
}

// At least one pixel a side, as the sides are divided by each other.
void set_window_size(Vec2 pixels) { window = glm::max(glm::round(pixels), Vec2{1}); }

Vec2 window_size() { return window; }

void fit_to_window() { shape = std::clamp(window.x / window.y, narrowest, widest); }

}  // namespace screen
