/*
 * Works out a picture's rectangle from the bottom left and hands it to the overlay.
 */
#include "platform/render/screen_image.h"

#include "platform/render/overlay.h"
#include "platform/render/screen.h"

Rect ScreenImage::screen_rect() const {
    const Vec2 corner = viewport_position * screen::size() + Vec2(pixel_inset.x, pixel_inset.y);
    return {corner.x, corner.y, pixel_inset.width, pixel_inset.height};
}

void ScreenImage::on_overlay() {
    const Rect area = screen_rect();
    // The overlay counts from the top: on a screen 720 high, a picture 100 high at y 10 starts at
    // 720 - 10 - 100 = 610.
    overlay::draw({area.x, screen::height() - area.y - area.height, area.width, area.height}, picture, color);
}
